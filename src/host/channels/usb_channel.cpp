#include "host/channels/channel_values.h"
#include "host/channels/printer_channel_host.h"

namespace vantrel::host {
namespace {

constexpr Milliseconds waitPerPiece{10'000};

std::string UsbLaneName(UsbIds ids)
{
    return "usb:" + std::to_string(ids.vendorId) + ":" + std::to_string(ids.productId);
}

QVariant TextOrNull(const std::string& text)
{
    return text.empty() ? QVariant{} : QVariant{QString::fromStdString(text)};
}

QVariant BuildUsbDeviceListReply(UsbBus& bus)
{
    QVariantList reply;
    for (const UsbPrinterInfo& printer : EnumerateUsbPrinters(bus)) {
        reply.append(QVariantMap{
            {"vendorId", printer.ids.vendorId},
            {"productId", printer.ids.productId},
            {"deviceName", QString::fromStdString(printer.deviceName)},
            {"manufacturerName", TextOrNull(printer.manufacturerName)},
            {"productName", TextOrNull(printer.productName)},
            {"portName", TextOrNull(printer.portName)},
        });
    }
    return reply;
}

} // namespace

PrinterChannelHost::Reply PrinterChannelHost::HandleUsbPrinterCall(const QString& method, const QVariantMap& arguments)
{
    const auto bus = devices_.usb;
    if (method == "getUsbDeviceList")
        return PostToLane("scan", Always(QVariantList{}), [bus] { return BuildUsbDeviceListReply(*bus); });
    // No device stays open between calls, so there is nothing to close.
    if (method == "closeUsbPrinter")
        return AtOnce(true);

    const UsbIds ids{
        static_cast<std::int32_t>(IntegerArgument(arguments, "vendorId").value_or(rememberedUsbIds_.vendorId)),
        static_cast<std::int32_t>(IntegerArgument(arguments, "productId").value_or(rememberedUsbIds_.productId)),
    };
    if (method == "connectUsbPrinter")
        rememberedUsbIds_ = ids;
    if (method == "connectUsbPrinter" || method == "isUsbPrinterAlive")
        return PostToLane(UsbLaneName(ids), Always(false), [bus, ids] { return IsUsbPrinterPresent(*bus, ids); });
    if (method == "writeUsbPrinter") {
        const auto bytes = BytesArgument(arguments);
        if (!bytes)
            return AtOnce(FailureMap("no_bytes"));
        return PostToLane(UsbLaneName(ids), FailureMap, [bus, ids, bytes] {
            return OkReasonMap(WriteUsbPrinter(*bus, ids, ViewOf(*bytes), waitPerPiece));
        });
    }
    return std::nullopt;
}

} // namespace vantrel::host
