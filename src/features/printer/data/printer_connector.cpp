#include "features/printer/data/printer_connector.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

Task<bool> PrinterConnector::registerAndConnect(PrinterDeviceModel printer)
{
    printerLog("🔗 registerAndConnect: ", printer.name, " (id: ", printer.id, ")");
    try {
        registry_.add(printer);
        if (printer.type == PrinterType::tcp)
            co_return co_await connectTcp(printer);
        if (printer.type == PrinterType::windows)
            co_return co_await connectWindows(printer);
        markConnected(printer);
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ registerAndConnect FAILED: ", error);
        registry_.notifyStatusChange(printer.id, false);
        co_return false;
    }
}

void PrinterConnector::disconnect(const QString& role, const QString& id)
{
    printerLog("🔌 disconnect called | role: ", role, " | deviceId: ", id);
    registry_.markManuallyDisconnected(id);
    printerLog("🔌 Added ", id, " to manuallyDisconnected set");

    printerLog("🔌 _disconnectDevice: ", id, " (role: ", role, ")");
    pending_.drop(id);
    if (transports_.usb.forget(id))
        printerLog("🔌 USB device ", id, " removed from tracking (hardware still connected)");
    transports_.bluetooth.closeLink(id);
    registry_.notifyStatusChange(id, false);
    printerLog("🔌 _disconnectDevice complete: ", id, " → status=false");

    registry_.remove(role, id);
}

bool PrinterConnector::needsReconnect(const PrinterDeviceModel& printer) const
{
    return printer.type == PrinterType::usb && !transports_.usb.isReached(printer.id);
}

Task<bool> PrinterConnector::connectTcp(PrinterDeviceModel printer)
{
    bool reachable = co_await transports_.tcp.pingSaved(printer);
    if (!reachable) {
        co_await delay(1s);
        reachable = co_await transports_.tcp.pingSaved(printer) || co_await rediscovery_.follow(printer);
    }

    if (reachable) {
        markConnected(printer);
        spawn(pending_.flush(registry_.registeredNow(printer)));
    } else {
        registry_.notifyStatusChange(printer.id, false);
        printerLog("❌ registerAndConnect: ", printer.name, " unreachable at ", printer.address, ":",
                   printer.tcpPort());
    }
    co_return reachable;
}

Task<bool> PrinterConnector::connectWindows(PrinterDeviceModel printer)
{
    const bool ready = co_await transports_.windows.isReady(printer);
    if (ready) {
        markConnected(printer);
    } else {
        registry_.notifyStatusChange(printer.id, false);
        printerLog("❌ registerAndConnect: Windows printer ", printer.name, " is not ready");
    }
    co_return ready;
}

void PrinterConnector::markConnected(const PrinterDeviceModel& printer)
{
    registry_.notifyStatusChange(printer.id, true);
    printerLog("✅ registerAndConnect SUCCESS: ", printer.name);
}

} // namespace vantrel::printer
