/*
 * Talks to USB printers through the host's message channel and remembers which ids have been
 * reached. `send` holds the endpoint's lock for the whole job, connects first if the id is not
 * marked as reached, writes, and after a failed write reconnects and writes once more. Host errors
 * are caught and logged in the methods that make the calls, so callers see false or an empty list.
 * `setReached` keeps the set of reached ids in step with the registry.
 */
#include "features/printer/data/transports/usb_transport.h"

#include "features/printer/data/transports/host_reply.h"
#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {
namespace {

constexpr auto channel = "vantrel/usb_printer";

// Checks the types strictly, because QVariant's own conversions would turn a malformed reply into
// an empty list or map without a sign. The error ends up in the log of `scan`, which then returns
// no devices.
QList<QVariantMap> devicesIn(const QVariant& reply)
{
    if (reply.typeId() != QMetaType::QVariantList)
        throw Error{"The device list is not a list"};
    QList<QVariantMap> devices;
    for (const QVariant& device : reply.toList()) {
        if (device.typeId() != QMetaType::QVariantMap)
            throw Error{"A listed device is not a map"};
        devices.append(device.toMap());
    }
    return devices;
}

// The vendor id goes into the address and the product id into the port, which is where `call`
// reads them back. Vendor 1234 with product 56 gives address "1234", port 56 and the detail "VID:
// 1234 | PID: 56".
ScannedPrinterEntity scannedPrinter(const QVariantMap& device)
{
    const auto text = [&](const QString& key) { return device.value(key).toString(); };

    QString name = text("productName");
    if (name.isEmpty())
        name = text("manufacturerName");
    if (name.isEmpty())
        name = "USB Printer";

    QString detail = "VID: " + text("vendorId") + " | PID: " + text("productId");
    if (!text("portName").isEmpty())
        detail += " | " + text("portName");

    return {.name = name,
            .address = text("vendorId"),
            .port = text("productId").toInt(),
            .type = PrinterType::usb,
            .detail = detail};
}

} // namespace

// Every path that returns false leaves the id marked as not reached, so the next job starts with a
// connection. A successful write records nothing, since the id was marked when it was connected.
Task<bool> UsbTransport::send(PrinterDeviceModel printer, QByteArray bytes)
{
    const auto lock = co_await locks_.acquire(endpointOf(printer));
    printerLog("📤 _sendViaUsb | device: ", printer.name, " (id: ", printer.id, ") | vendorId: ", printer.address,
               ", productId: ", printer.port, " | ", bytes.size(), " bytes");

    if (!isReached(printer.id) && !co_await connect(printer))
        co_return false;
    if (co_await writeOnce(printer, bytes))
        co_return true;

    printerLog("🔄 USB: write refused on ", printer.id, " — reconnecting and retrying");
    // The mark is dropped before reconnecting, so the registry shows the printer as gone while the
    // host is being asked.
    setReached(printer.id, false);
    if (!co_await connect(printer)) {
        printerLog("❌ USB: reconnect failed for ", printer.id);
        co_return false;
    }
    if (co_await writeOnce(printer, bytes)) {
        printerLog("✅ USB: Retry successful for ", printer.id);
        co_return true;
    }
    printerLog("❌ USB: Retry failed for ", printer.id);
    setReached(printer.id, false);
    co_return false;
}

// Takes no lock, because `send` calls it with the endpoint's lock already held. `prompt` is only
// handed on to the host.
Task<bool> UsbTransport::connect(PrinterDeviceModel printer, bool prompt)
{
    printerLog("🔌 USB: Connecting to ", printer.name, " (vendorId: ", printer.address, ", productId: ", printer.port,
               ")...");
    try {
        if (isTrue(co_await call("connectUsbPrinter", printer, {{"prompt", prompt}}))) {
            setReached(printer.id, true);
            printerLog("✅ USB: Connected device ", printer.id);
            co_return true;
        }
        printerLog("❌ USB: Connection failed for device ", printer.id);
    } catch (const std::exception& error) {
        printerLog("❌ USB connect error for ", printer.id, ": ", error);
    }
    // Reached both when the host says no and when the call throws, so the two are recorded alike.
    setReached(printer.id, false);
    co_return false;
}

// Only asks the host: neither the set of reached ids nor the registry changes.
Task<bool> UsbTransport::isAlive(PrinterDeviceModel printer)
{
    try {
        co_return isTrue(co_await call("isUsbPrinterAlive", printer));
    } catch (const std::exception& error) {
        printerLog("❌ USB liveness check failed for ", printer.id, ": ", error);
        co_return false;
    }
}

Task<QList<ScannedPrinterEntity>> UsbTransport::scan()
{
    printerLog("🔍 Starting USB scan...");
    QList<ScannedPrinterEntity> found;
    try {
        const QList<QVariantMap> devices = devicesIn(co_await channels_.invoke(channel, "getUsbDeviceList"));
        printerLog("🔍 USB scan complete: ", devices.size(), " devices found");
        for (const QVariantMap& device : devices) {
            printerLog("🔍 USB device: ", device["productName"].toString(), " (VID: ", device["vendorId"].toString(),
                       ", PID: ", device["productId"].toString(), ")");
            found.append(scannedPrinter(device));
        }
    } catch (const std::exception& error) {
        printerLog("❌ USB scan error: ", error);
    }
    co_return found;
}

void UsbTransport::setReached(const QString& id, bool reached)
{
    if (reached)
        usbConnected_.insert(id);
    else
        usbConnected_.remove(id);
    registry_.notifyStatusChange(id, reached);
}

// An exception becomes false, so that `send` reconnects after it just as after a refused write.
Task<bool> UsbTransport::writeOnce(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 USB: Sending ", bytes.size(), " bytes to ", printer.id, "...");
    try {
        const HostReply reply{co_await call("writeUsbPrinter", printer, {{"bytes", bytes}})};
        printerLog(reply.ok ? "✅" : "❌", " USB: Send result for ", printer.id, ": ", reply.ok, " (", reply.reason,
                   ")");
        co_return reply.ok;
    } catch (const std::exception& error) {
        printerLog("❌ USB send error (", printer.id, "): ", error);
        co_return false;
    }
}

// Adds the two device ids to the caller's arguments, with 0 for a product id that is not set. The
// vendor id must be decimal: "1234" passes, while "0x4d2" throws before the host is asked. Callers
// therefore need to catch.
Task<QVariant> UsbTransport::call(QString method, PrinterDeviceModel printer, QVariantMap arguments)
{
    bool isNumber = false;
    arguments["vendorId"] = printer.address.toInt(&isNumber);
    arguments["productId"] = printer.port.value_or(0);
    if (!isNumber)
        throw Error{"The vendor id is not a number: " + printer.address};
    co_return co_await channels_.invoke(channel, method, arguments);
}

} // namespace vantrel::printer
