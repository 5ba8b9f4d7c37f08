/*
 * Stands in for the print spooler, the USB bus and Bluetooth with versions that have nothing
 * attached. Listings come back empty and attempts to open report an error, so callers need no
 * separate path for a system without these devices. SystemDevices bundles the three with the same
 * steady clock that the Windows build uses.
 */
#include "host/devices/devices.h"

namespace vantrel::host {
namespace {

constexpr ErrorCode notSupported = 50;

class NoSpooler final : public Spooler {
public:
    std::vector<QueueRecord> queues() override { return {}; }
    Fallible<std::unique_ptr<PrintQueue>> open(const std::string&) override
    {
        // An unknown printer name is the fitting answer, since queues() offers no name that could
        // be opened.
        return {std::nullopt, spool::invalidPrinterName};
    }
};

class NoUsbBus final : public UsbBus {
public:
    std::vector<UsbInterface> printerInterfaces() override { return {}; }
    std::vector<std::uint8_t> deviceId(const std::string&) override { return {}; }
    Fallible<std::unique_ptr<UsbPipe>> open(const std::string&) override { return {std::nullopt, notSupported}; }
};

class NoBluetooth final : public BluetoothStack {
public:
    bool IsBluetoothRadioPresent() override { return false; }
    std::vector<KnownBluetoothDevice> knownDevices() override { return {}; }
    bool socketsAvailable() override { return false; }
    RfcommConnection OpenRfcommSocket(BluetoothAddress, std::uint32_t, Milliseconds) override
    {
        // The failure shows in the text; the 0 beside it is no usable socket.
        return {0, ErrorCodeText("socket_failed", notSupported)};
    }
    Fallible<std::size_t> send(RfcommSocket, Bytes) override { return {std::nullopt, notSupported}; }
    void CloseRfcommSocket(RfcommSocket) override {}
};

} // namespace

Devices SystemDevices()
{
    return {
        .spooler = std::make_shared<NoSpooler>(),
        .usb = std::make_shared<NoUsbBus>(),
        .bluetooth = std::make_shared<NoBluetooth>(),
        .clock = std::make_shared<SteadyDeviceClock>(),
    };
}

} // namespace vantrel::host
