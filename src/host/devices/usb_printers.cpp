#include "host/devices/usb_printers.h"

#include "host/devices/ascii.h"
#include "host/devices/ieee1284_id.h"

#include <charconv>

namespace vantrel::host {
namespace {

constexpr std::size_t largestPiece = 16 * 1024;

std::optional<std::int32_t> ParseHexAfterTag(const std::string& text, std::string_view tag)
{
    constexpr std::size_t digitCount = 4;
    const auto tagAt = LowerAscii(text).find(tag);
    if (tagAt == std::string::npos || text.size() < tagAt + tag.size() + digitCount)
        return std::nullopt;

    const char* digits = text.data() + tagAt + tag.size();
    std::uint16_t value = 0;
    if (std::from_chars(digits, digits + digitCount, value, 16).ptr != digits + digitCount)
        return std::nullopt;
    return value;
}

std::optional<UsbIds> IdsOf(const UsbInterface& device)
{
    for (const std::string& text : {device.path, device.instanceId}) {
        const auto vendor = ParseHexAfterTag(text, "vid_");
        const auto product = ParseHexAfterTag(text, "pid_");
        if (vendor && product)
            return UsbIds{*vendor, *product};
    }
    return std::nullopt;
}

std::string ReadUsbPortName(const UsbInterface& device)
{
    constexpr std::size_t leastDigits = 3;
    if (!device.portNumber)
        return {};
    const std::string number = std::to_string(*device.portNumber);
    const std::string padding(leastDigits - std::min(leastDigits, number.size()), '0');
    return device.portBaseName.value_or("USB") + padding + number;
}

/// The path of the first interface with these ids.
std::optional<std::string> FindUsbPrinter(UsbBus& bus, UsbIds ids)
{
    for (const UsbInterface& device : bus.printerInterfaces()) {
        if (IdsOf(device) == ids)
            return device.path;
    }
    return std::nullopt;
}

DeviceResult WritePieces(UsbPipe& pipe, Bytes bytes, Milliseconds wait)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const UsbTransfer transfer = pipe.write(bytes.subspan(sent, std::min(bytes.size() - sent, largestPiece)), wait);
        const std::string progress = SentProgressText(sent, bytes.size());
        if (transfer.end == UsbTransfer::End::Failed)
            return {false, ErrorCodeText("write_failed", transfer.error) + " " + progress};
        if (transfer.end == UsbTransfer::End::TimedOut)
            return {false, "timeout " + progress};
        if (transfer.written == 0)
            return {false, "stalled " + progress};
        sent += transfer.written;
    }
    return {true, "ok"};
}

} // namespace

std::vector<UsbPrinterInfo> EnumerateUsbPrinters(UsbBus& bus)
{
    std::vector<UsbPrinterInfo> printers;
    for (const UsbInterface& device : bus.printerInterfaces()) {
        const auto ids = IdsOf(device);
        if (!ids)
            continue;
        const Ieee1284Id names = ReadIeee1284Id(bus.deviceId(device.path));
        printers.push_back({
            .ids = *ids,
            .deviceName = device.path,
            .manufacturerName = names.manufacturer,
            .productName = names.model.empty() ? device.busDescription : names.model,
            .portName = ReadUsbPortName(device),
        });
    }
    return printers;
}

bool IsUsbPrinterPresent(UsbBus& bus, UsbIds ids)
{
    return FindUsbPrinter(bus, ids).has_value();
}

DeviceResult WriteUsbPrinter(UsbBus& bus, UsbIds ids, Bytes bytes, Milliseconds wait)
{
    const auto path = FindUsbPrinter(bus, ids);
    if (!path)
        return {false, "not_found"};
    const auto opened = bus.open(*path);
    if (!opened.value)
        return {false, ErrorCodeText("open_failed", opened.error)};
    UsbPipe& pipe = **opened.value;
    if (!pipe.createEvent())
        return {false, "event_failed"};
    return WritePieces(pipe, bytes, wait);
}

} // namespace vantrel::host
