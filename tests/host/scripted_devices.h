#pragma once

#include "host/devices/devices.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

/// Printers that do what a test tells them to and remember what they were asked.
namespace vantrel::host::scripted {

using ByteList = std::vector<std::uint8_t>;

/// Takes the next scripted answer, or the usual one once the script has run out.
template <typename T>
T nextOr(std::deque<T>& script, T usual)
{
    if (script.empty())
        return usual;
    T next = std::move(script.front());
    script.pop_front();
    return next;
}

/// Sleeping moves the time and returns at once.
class Clock final : public DeviceClock {
public:
    Milliseconds now() override { return Milliseconds{elapsed_.load()}; }
    void sleep(Milliseconds duration) override { elapsed_ += duration.count(); }

private:
    std::atomic<Milliseconds::rep> elapsed_ = 0;
};

constexpr JobId jobId = 7;
constexpr std::uint32_t jobPrinting = 0x10;
constexpr std::uint32_t jobPrinted = 0x80;

struct Queue {
    Fallible<QueueState> state{QueueState{}};
    bool notifies = false;
    std::deque<JobChanges> changes;
    JobChanges refreshed;
    std::deque<ErrorCode> startErrors;
    bool pageStarts = true;
    std::deque<Fallible<std::size_t>> writes;
    std::optional<ErrorCode> endError;
    /// One answer for each read of the job; the last one repeats.
    std::deque<Fallible<std::uint32_t>> statuses{{jobPrinted}};
    /// Runs on the lane, in the middle of a job.
    std::function<void()> duringWrite = [] {};

    std::vector<std::string> calls;
    ByteList received;
};

class Spooler final : public host::Spooler {
public:
    explicit Spooler(std::shared_ptr<DeviceClock> clock) : clock_{std::move(clock)} {}

    std::vector<QueueRecord> queues() override { return records; }
    Fallible<std::unique_ptr<PrintQueue>> open(const std::string& name) override;

    std::vector<QueueRecord> records;
    std::map<std::string, Queue> installed;

private:
    std::shared_ptr<DeviceClock> clock_;
};

class UsbBus final : public host::UsbBus {
public:
    std::vector<UsbInterface> printerInterfaces() override;
    std::vector<std::uint8_t> deviceId(const std::string& path) override;
    Fallible<std::unique_ptr<UsbPipe>> open(const std::string& path) override;

    void plugIn(std::string path) { present.emplace_back().path = std::move(path); }

    std::vector<UsbInterface> present;
    std::map<std::string, ByteList> deviceIds;
    std::optional<ErrorCode> openError;
    bool hasEvents = true;
    std::deque<UsbTransfer> transfers;
    std::function<void()> duringWalk = [] {};

    std::vector<std::size_t> pieces;
    Milliseconds lastWait{};
    ByteList received;
};

class Bluetooth final : public BluetoothStack {
public:
    bool IsBluetoothRadioPresent() override { return true; }
    std::vector<KnownBluetoothDevice> knownDevices() override { return known; }
    bool socketsAvailable() override { return hasSockets; }
    RfcommConnection OpenRfcommSocket(BluetoothAddress address, std::uint32_t channel, Milliseconds timeout) override;
    Fallible<std::size_t> send(RfcommSocket socket, Bytes piece) override;
    void CloseRfcommSocket(RfcommSocket socket) override;

    std::vector<KnownBluetoothDevice> known;
    bool hasSockets = true;
    /// The reasons for which the next connection attempts fail.
    std::deque<std::string> refusals;
    std::deque<Fallible<std::size_t>> sends;
    std::function<void()> duringOpen = [] {};

    /// "open 1", "send 1 x512", "close 1", "refused channel 0"; sockets are numbered from 1.
    std::vector<std::string> calls;
    ByteList received;

private:
    std::mutex mutex_;
    RfcommSocket lastSocket_ = 0;
};

struct Machine {
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Spooler> spooler = std::make_shared<Spooler>(clock);
    std::shared_ptr<UsbBus> usb = std::make_shared<UsbBus>();
    std::shared_ptr<Bluetooth> bluetooth = std::make_shared<Bluetooth>();

    Devices devices() const { return {spooler, usb, bluetooth, clock}; }
};

/// Bytes in which a repeated or misplaced piece shows.
ByteList sampleBytes(std::size_t count);

} // namespace vantrel::host::scripted

namespace vantrel::host {
void PrintTo(const DeviceResult& result, std::ostream* out);
}
