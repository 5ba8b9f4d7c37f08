#include "features/printer/data/printer_health_check.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

void PrinterHealthCheck::startAutoReconnect()
{
    reconnectTimer_.repeat(30s, [this] { spawn(tryReconnectAll()); });
    printerLog("🔄 Auto-reconnect started (every 30s)");
}

Task<> PrinterHealthCheck::tryReconnectAll()
{
    printerLog("🔄 _tryReconnectAll running...");
    QList<Outcome> outcomes;
    // Looked up again at its turn: the check of a device in one role may have moved it in its other role too.
    for (const PrinterDeviceModel& printer : registry_.all())
        outcomes.append(co_await check(registry_.registeredNow(printer)));

    printerLog("🔄 _tryReconnectAll done | pingOK: ", outcomes.count(Outcome::pingOk),
               " | pingFail: ", outcomes.count(Outcome::pingFail), " | skipped: ", outcomes.count(Outcome::skipped),
               " | btReconnected: ", outcomes.count(Outcome::btReconnected));
    registry_.announce();
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::check(PrinterDeviceModel printer)
{
    if (registry_.isManuallyDisconnected(printer.id)) {
        printerLog("🔄 Skipping ", printer.name, " (", printer.id, ") — manually disconnected");
        co_return Outcome::skipped;
    }
    if (printer.type == PrinterType::tcp)
        co_return co_await checkTcp(printer);
    if (printer.type == PrinterType::bluetooth)
        co_return co_await checkBluetooth(printer);
    if (printer.type == PrinterType::usb)
        co_return co_await checkUsb(printer);
    if (printer.type == PrinterType::windows)
        co_return co_await checkWindows(printer);
    if (printer.type == PrinterType::sunmi)
        co_return co_await checkSunmi(printer);
    co_return Outcome::unknownType;
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::checkTcp(PrinterDeviceModel printer)
{
    const bool reachable = co_await transports_.tcp.pingSaved(printer) || co_await rediscovery_.follow(printer);
    if (reachable != registry_.isDeviceConnected(printer.id)) {
        registry_.notifyStatusChange(printer.id, reachable);
        printerLog("🔄 TCP: ", printer.id, reachable ? " is now reachable ✅" : " became unreachable ❌");
    }
    if (!reachable)
        co_return Outcome::pingFail;
    co_await pending_.flush(registry_.registeredNow(printer));
    co_return Outcome::pingOk;
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::checkBluetooth(PrinterDeviceModel printer)
{
    if (transports_.bluetooth.hasLink(printer.id)) {
        // A later job may have opened this link, with earlier ones still waiting.
        co_await pending_.flush(printer);
        co_return Outcome::pingOk;
    }

    printerLog("🔄 BT: ", printer.id, " lost connection, attempting reconnect...");
    try {
        const bool linked = co_await transports_.bluetooth.relink(printer);
        registry_.notifyStatusChange(printer.id, linked);
        if (!linked)
            co_return Outcome::pingFail;
    } catch (const std::exception& error) {
        registry_.notifyStatusChange(printer.id, false);
        printerLog("🔄 BT: ", printer.id, " reconnect failed: ", error);
        co_return Outcome::pingFail;
    }
    printerLog("🔄 BT: ", printer.id, " reconnected ✅");
    co_await pending_.flush(printer);
    co_return Outcome::btReconnected;
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::checkUsb(PrinterDeviceModel printer)
{
    if (co_await transports_.usb.isAlive(printer)) {
        if (!registry_.isDeviceConnected(printer.id)) {
            transports_.usb.setReached(printer.id, true);
            printerLog("🔄 USB: ", printer.id, " is alive again ✅");
        }
        co_return Outcome::pingOk;
    }

    transports_.usb.forget(printer.id);
    printerLog("🔄 USB: ", printer.id, " handle is dead, reconnecting...");
    if (!co_await transports_.usb.connect(printer, /*prompt=*/false))
        co_return Outcome::pingFail;
    printerLog("🔄 USB: ", printer.id, " reconnected ✅");
    co_return Outcome::pingOk;
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::checkWindows(PrinterDeviceModel printer)
{
    const bool ready = co_await transports_.windows.isReady(printer);
    if (ready != registry_.isDeviceConnected(printer.id)) {
        registry_.notifyStatusChange(printer.id, ready);
        printerLog("🔄 Windows: ", printer.id, ready ? " is ready again ✅" : " is not ready ❌");
    }
    co_return ready ? Outcome::pingOk : Outcome::pingFail;
}

Task<PrinterHealthCheck::Outcome> PrinterHealthCheck::checkSunmi(PrinterDeviceModel printer)
{
    try {
        co_await transports_.sunmi.bind();
    } catch (const std::exception&) {
        registry_.notifyStatusChange(printer.id, false);
        co_return Outcome::pingFail;
    }
    if (!registry_.isDeviceConnected(printer.id))
        registry_.notifyStatusChange(printer.id, true);
    co_await pending_.flush(printer);
    co_return Outcome::pingOk;
}

} // namespace vantrel::printer
