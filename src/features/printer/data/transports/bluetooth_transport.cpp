/*
 * Sends jobs to paired Bluetooth printers over links kept by printer id, and tells the registry
 * when a printer connects or fails. A send holds the endpoint's lock throughout, opens a link if
 * no live one is stored, and writes; if the write fails, it takes one new link and writes once
 * more. closeLink takes no lock, so a link can be closed in the middle of a job.
 */
#include "features/printer/data/transports/bluetooth_transport.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

Task<bool> BluetoothTransport::send(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 _sendViaBluetooth | device: ", printer.name, " (id: ", printer.id, ") | address: ", printer.address);
    // Held until this coroutine ends, the retry included, so that two jobs for one endpoint cannot
    // mix their bytes.
    const auto lock = co_await locks_.acquire(endpointOf(printer));

    if (!hasLink(printer.id)) {
        printerLog("📡 BT: No active connection for ", printer.id, ", connecting...");
        if (!co_await connect(printer))
            co_return false;
    }
    try {
        printerLog("📤 BT: Sending ", bytes.size(), " bytes to ", printer.id, "...");
        co_await write(printer.id, bytes);
        printerLog("✅ BT: Sent successfully to ", printer.id);
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ BT send error (", printer.id, "): ", error, " — reconnecting once");
    }
    // Stands after the handler because C++ does not allow co_await inside a catch block.
    co_return co_await reconnectAndRetry(printer, bytes);
}

Task<QList<ScannedPrinterEntity>> BluetoothTransport::scan()
{
    printerLog("🔍 Starting Bluetooth scan...");
    const bool enabled = co_await adapter_.isEnabled();
    printerLog("🔍 BT adapter enabled: ", enabled);
    if (!enabled) {
        printerLog("❌ BT scan aborted — Bluetooth is OFF");
        // Thrown instead of returning an empty list, which would look the same as having no paired
        // devices. It is also thrown when the host could not tell, since isEnabled then gives
        // false.
        throw Error{"bluetooth_off"};
    }

    const QList<BluetoothPrinterDevice> devices = co_await adapter_.getBondedDevices();
    printerLog("🔍 BT scan complete: ", devices.size(), " bonded (paired) device(s)");
    if (devices.isEmpty()) {
        printerLog("ℹ️ No PAIRED Bluetooth devices found — this lists bonded devices only, so pair the printer in the "
                   "device's Bluetooth settings first.");
    }
    QList<ScannedPrinterEntity> found;
    for (const auto& [name, address] : devices) {
        printerLog("📡 BT device: ", name, " (", address, ")");
        found.append({.name = name, .address = address, .type = PrinterType::bluetooth, .detail = address});
    }
    co_return found;
}

bool BluetoothTransport::hasLink(const QString& id) const
{
    const auto link = btConnections_.value(id);
    return link && link->isConnected();
}

Task<bool> BluetoothTransport::relink(PrinterDeviceModel printer)
{
    // Removed before the attempt, so that a connect which fails or throws leaves no entry and
    // hasLink gives false.
    btConnections_.remove(printer.id);
    const auto link = co_await adapter_.connectToDevice(printer.address);
    if (link)
        btConnections_.insert(printer.id, link);
    co_return link != nullptr;
}

void BluetoothTransport::closeLink(const QString& id)
{
    // The entry leaves the table before the link is disposed of, so a second call for the same id
    // finds nothing to close.
    if (const auto link = btConnections_.take(id)) {
        link->dispose();
        printerLog("📡 BT connection closed for ", id);
    }
}

Task<bool> BluetoothTransport::connect(PrinterDeviceModel printer)
{
    printerLog("📡 BT: Connecting to ", printer.address, "...");
    try {
        if (co_await relink(printer)) {
            registry_.notifyStatusChange(printer.id, true);
            printerLog("✅ BT: Connected device ", printer.id);
            co_return true;
        }
        printerLog("❌ BT: Connection null/not connected for ", printer.id);
    } catch (const std::exception& error) {
        printerLog("❌ BT connect error for ", printer.id, ": ", error);
    }
    // Reached both when the host declines the link and when the call throws, so either way the
    // registry hears of the failure.
    registry_.notifyStatusChange(printer.id, false);
    co_return false;
}

Task<> BluetoothTransport::write(QString id, QByteArray bytes)
{
    // Held here, because the user may disconnect the printer while it is written to.
    const auto link = btConnections_.value(id);
    // Empty when closeLink ran after the link was made. Throwing puts this case on the same path
    // as a failed write.
    if (!link)
        throw Error{"The link is closed"};
    co_await link->write(bytes);
}

Task<bool> BluetoothTransport::reconnectAndRetry(PrinterDeviceModel printer, QByteArray bytes)
{
    // Listeners get false first, and then the result that connect reports.
    registry_.notifyStatusChange(printer.id, false);
    if (!co_await connect(printer))
        co_return false;
    try {
        // Sends the whole job again from its first byte, however many pieces the first write got
        // through.
        co_await write(printer.id, bytes);
        printerLog("✅ BT: Retry successful for ", printer.id);
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ BT retry failed for ", printer.id, ": ", error);
        registry_.notifyStatusChange(printer.id, false);
        co_return false;
    }
}

} // namespace vantrel::printer
