#pragma once

#include "host/devices/device_clock.h"
#include "host/devices/device_result.h"

#include <memory>
#include <vector>

namespace vantrel::host {

/// A present interface of the USB printer class, as the system describes it without opening it.
struct UsbInterface {
    std::string path;
    std::string instanceId;
    std::string busDescription;
    std::optional<std::uint32_t> portNumber;
    std::optional<std::string> portBaseName;
};

struct UsbTransfer {
    enum class End { Completed, Failed, TimedOut };

    End end = End::Completed;
    std::size_t written = 0;
    ErrorCode error = 0;
};

/// A USB printer opened for writing; destroying it closes the device.
class UsbPipe {
public:
    virtual ~UsbPipe() = default;

    /// Makes the event that every write waits on.
    virtual bool createEvent() = 0;
    /// A write that times out is cancelled, and is over when this returns.
    virtual UsbTransfer write(Bytes piece, Milliseconds wait) = 0;
};

/// The system's USB printers. Called from several lanes at once.
class UsbBus {
public:
    virtual ~UsbBus() = default;

    virtual std::vector<UsbInterface> printerInterfaces() = 0;
    /// The IEEE 1284 device id with its two length bytes; empty when the device gives none.
    virtual std::vector<std::uint8_t> deviceId(const std::string& path) = 0;
    virtual Fallible<std::unique_ptr<UsbPipe>> open(const std::string& path) = 0;
};

} // namespace vantrel::host
