/*
 * Chooses a transport by printer type and spreads a role's job over its printers. sendToDevice
 * turns exceptions into false, so sendToRole can start several sends and gather plain results. The
 * transports share one lock table, which keeps jobs for the same endpoint apart even when they
 * come through different calls.
 */
#include "features/printer/data/transports/printer_transports.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

// The transports are handed locks_, which the class declares ahead of them, so it is built before
// them and destroyed after them. Moving it below them would break that.
PrinterTransports::PrinterTransports(PrinterRegistry& registry, TcpExchange& exchange, Rediscovery& rediscovery,
                                     MessageChannels& channels, BuiltInPrinter& builtInPrinter)
    : registry_(registry),
      tcp(registry, locks_, exchange, rediscovery),
      windows(registry, locks_, channels),
      usb(registry, locks_, channels),
      bluetooth(registry, locks_, channels),
      sunmi(registry, locks_, builtInPrinter)
{}

Task<bool> PrinterTransports::sendToDevice(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 _sendToDevice: ", printer.name, " (", printer.id, ") | ", bytes.size(), " bytes");
    try {
        co_return co_await sendByType(printer, bytes);
    } catch (const std::exception& error) {
        printerLog("❌ _sendToDevice error (", printer.id, "): ", error);
        co_return false;
    }
}

Task<bool> PrinterTransports::sendToRole(QString role, QByteArray bytes)
{
    printerLog("📤 _sendToRole | role: ", role, " | bytes: ", bytes.size());
    const QList<PrinterDeviceModel> printers = registry_.printersFor(role);
    if (printers.isEmpty()) {
        printerLog("❌ No devices for role: ", role);
        co_return false;
    }

    printerLog("📤 Sending to ", printers.size(), " device(s) for role: ", role);
    // The sends are collected before any is awaited, so that a slow printer does not hold back the
    // start of the others.
    std::vector<Task<bool>> sends;
    for (const PrinterDeviceModel& printer : printers) {
        printerLog("🖨️ Queueing: ", printer.name, " (", printer.type, ")");
        sends.push_back(sendToDevice(printer, bytes));
    }
    const bool anySuccess = co_await anySucceeds(std::move(sends));
    printerLog("✅ Completed sending to all ", printers.size(), " devices | anySuccess: ", anySuccess);
    co_return anySuccess;
}

// Not a coroutine: it hands back the transport's own task, whose exceptions surface where
// sendToDevice awaits it.
Task<bool> PrinterTransports::sendByType(const PrinterDeviceModel& printer, const QByteArray& bytes)
{
    if (printer.type == PrinterType::tcp)
        return tcp.send(printer, bytes);
    if (printer.type == PrinterType::usb)
        return usb.send(printer, bytes);
    if (printer.type == PrinterType::windows)
        return windows.send(printer, bytes);
    if (printer.type == PrinterType::sunmi)
        return sunmi.send(printer, bytes);
    // Also takes any type not named above.
    return bluetooth.send(printer, bytes);
}

Task<bool> anySucceeds(std::vector<Task<bool>> jobs)
{
    bool anySuccess = false;
    for (Task<bool>& job : jobs) {
        // A success does not end the loop: false, true, false gives true once all three are done,
        // and an empty list gives false. A job that throws would end the wait early, which
        // sendToDevice prevents by returning false.
        if (co_await job)
            anySuccess = true;
    }
    co_return anySuccess;
}

} // namespace vantrel::printer
