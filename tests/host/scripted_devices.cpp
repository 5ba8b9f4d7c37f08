/*
 * Plays the spooler, USB and Bluetooth devices from scripts held in plain public fields. Opening a
 * queue or a USB device yields a small object that keeps only a reference to its script, so
 * answers and records outlive it and carry over to the next open. Each write takes its next
 * scripted answer, or accepts the whole piece when none is left, and stores just the bytes
 * accepted. The script owner must therefore outlive whatever was opened from it.
 */
#include "scripted_devices.h"

#include <ostream>

namespace vantrel::host::scripted {
namespace {

// Copies the first taken bytes, which must not be more than the piece holds: a scripted count
// above the piece size would read past its end.
void append(ByteList& received, Bytes piece, std::size_t taken)
{
    received.insert(received.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(taken));
}

class Notifications final : public JobNotifications {
public:
    Notifications(Queue& script, DeviceClock& clock) : script_{script}, clock_{clock} {}

    bool wait(Milliseconds timeout) override
    {
        // With nothing scripted the full timeout passes on the clock, so a caller that loops until
        // a deadline gets there; with changes waiting, no time passes.
        if (script_.changes.empty())
            clock_.sleep(timeout);
        return !script_.changes.empty();
    }

    JobChanges takeChanges() override { return nextOr(script_.changes, {}); }
    JobChanges refresh() override { return script_.refreshed; }

private:
    Queue& script_;
    DeviceClock& clock_;
};

class OpenQueue final : public PrintQueue {
public:
    OpenQueue(Queue& script, DeviceClock& clock) : script_{script}, clock_{clock} {}

    Fallible<QueueState> state() override { return script_.state; }

    std::unique_ptr<JobNotifications> watchJobs() override
    {
        // A null result stands for a spooler that can't report job changes.
        return script_.notifies ? std::make_unique<Notifications>(script_, clock_) : nullptr;
    }

    Fallible<JobId> startDocument(const std::string& name, const std::string& dataType) override
    {
        // Noted before the error is looked up, so refused starts are recorded too.
        note("start " + name + " " + dataType);
        if (const ErrorCode error = nextOr<ErrorCode>(script_.startErrors, 0))
            return {std::nullopt, error};
        return {jobId};
    }

    bool startPage() override { return script_.pageStarts; }

    Fallible<std::size_t> write(Bytes piece) override
    {
        // The hook runs before the answer is taken, so it can still script the outcome of this
        // very write.
        script_.duringWrite();
        note("write " + std::to_string(piece.size()));
        const auto written = nextOr(script_.writes, {piece.size()});
        append(script_.received, piece, written.value.value_or(0));
        return written;
    }

    void endPage() override { note("end page"); }

    std::optional<ErrorCode> endDocument() override
    {
        note("end");
        return script_.endError;
    }

    void abortDocument() override { note("abort"); }

    Fallible<std::uint32_t> jobStatus(JobId) override
    {
        // The last status is kept and repeats, so a job can be polled any number of times: {0x10,
        // 0x40} reads 0x10 once and 0x40 from then on. The deque must not be empty, as front()
        // would then be undefined.
        return script_.statuses.size() > 1 ? nextOr(script_.statuses, {}) : script_.statuses.front();
    }

    void deleteJob(JobId job) override { note("delete " + std::to_string(job)); }

private:
    void note(std::string call) { script_.calls.push_back(std::move(call)); }

    Queue& script_;
    DeviceClock& clock_;
};

class Pipe final : public UsbPipe {
public:
    explicit Pipe(UsbBus& script) : script_{script} {}

    bool createEvent() override { return script_.hasEvents; }

    UsbTransfer write(Bytes piece, Milliseconds wait) override
    {
        script_.pieces.push_back(piece.size());
        script_.lastWait = wait;
        // Bytes count as received even when the transfer ends in a timeout or failure, if the
        // script gives it a written count.
        const UsbTransfer transfer = nextOr(script_.transfers, {.written = piece.size()});
        append(script_.received, piece, transfer.written);
        return transfer;
    }

private:
    UsbBus& script_;
};

} // namespace

Fallible<std::unique_ptr<PrintQueue>> Spooler::open(const std::string& name)
{
    constexpr ErrorCode accessDenied = 5;
    const auto queue = installed.find(name);
    if (queue == installed.end())
        return {std::nullopt, accessDenied};
    return {std::make_unique<OpenQueue>(queue->second, *clock_)};
}

std::vector<UsbInterface> UsbBus::printerInterfaces()
{
    // Runs before the list is copied, so interfaces the hook adds or removes show in this walk.
    duringWalk();
    return present;
}

std::vector<std::uint8_t> UsbBus::deviceId(const std::string& path)
{
    return deviceIds.contains(path) ? deviceIds.at(path) : ByteList{};
}

Fallible<std::unique_ptr<UsbPipe>> UsbBus::open(const std::string&)
{
    if (openError)
        return {std::nullopt, *openError};
    return {std::make_unique<Pipe>(*this)};
}

RfcommConnection Bluetooth::OpenRfcommSocket(BluetoothAddress, std::uint32_t channel, Milliseconds)
{
    // Called before the lock is taken: the mutex isn't recursive, so a hook that sends or closes
    // would otherwise deadlock.
    duringOpen();
    const std::scoped_lock lock{mutex_};
    if (const auto refusal = nextOr(refusals, {}); !refusal.empty()) {
        calls.push_back("refused channel " + std::to_string(channel));
        // Socket 0 means no connection. A refusal uses up no number, so the first success is still
        // socket 1.
        return {0, refusal};
    }
    calls.push_back("open " + std::to_string(++lastSocket_));
    return {lastSocket_, "ok"};
}

Fallible<std::size_t> Bluetooth::send(RfcommSocket socket, Bytes piece)
{
    const std::scoped_lock lock{mutex_};
    calls.push_back("send " + std::to_string(socket) + " x" + std::to_string(piece.size()));
    const auto taken = nextOr(sends, {piece.size()});
    append(received, piece, taken.value.value_or(0));
    return taken;
}

void Bluetooth::CloseRfcommSocket(RfcommSocket socket)
{
    const std::scoped_lock lock{mutex_};
    calls.push_back("close " + std::to_string(socket));
}

ByteList sampleBytes(std::size_t count)
{
    ByteList bytes(count);
    // A period of 251 doesn't divide the power-of-two piece sizes: the second USB piece, at 16384,
    // starts with 69 instead of 0.
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

} // namespace vantrel::host::scripted

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// DeviceResult.
void vantrel::host::PrintTo(const DeviceResult& result, std::ostream* out)
{
    *out << (result.ok ? "success: " : "failure: ") << result.reason;
}
