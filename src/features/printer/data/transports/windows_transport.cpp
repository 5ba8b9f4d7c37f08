/*
 * Hands raw bytes to a Windows print queue through the host, using the printer's address as the
 * queue name. `send` makes one call under the endpoint's lock and records the result, while
 * `isReady` only asks, without a lock or a change of status. In both, a host error is logged and
 * returned as false.
 */
#include "features/printer/data/transports/windows_transport.h"

#include "features/printer/data/transports/host_reply.h"
#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {
namespace {

constexpr auto channel = "vantrel/windows_printer";

} // namespace

Task<bool> WindowsTransport::send(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 _sendViaWindowsPrinter | device: ", printer.name, " (id: ", printer.id,
               ") | queue: ", printer.address, " | ", bytes.size(), " bytes");
    const auto lock = co_await locks_.acquire(endpointOf(printer));

    bool sent = false;
    try {
        const QVariantMap arguments{{"printerName", printer.address}, {"bytes", bytes}};
        const HostReply reply{co_await channels_.invoke(channel, "printRaw", arguments)};
        printerLog(reply.ok ? "✅" : "❌", " Windows: Send result for ", printer.id, ": ", reply.ok, " (", reply.reason,
                   ")");
        sent = reply.ok;
    } catch (const std::exception& error) {
        printerLog("❌ Windows send error (", printer.id, "): ", error);
    }
    // Placed after the catch so that a refusal and an exception are both recorded, while the lock
    // is still held.
    registry_.notifyStatusChange(printer.id, sent);
    co_return sent;
}

Task<bool> WindowsTransport::isReady(PrinterDeviceModel printer)
{
    try {
        const QVariantMap arguments{{"printerName", printer.address}};
        const HostReply reply{co_await channels_.invoke(channel, "isPrinterReady", arguments), "ready"};
        // Logged only while the registry does not already know the printer as disconnected, so
        // repeated checks do not fill the log with the same line.
        if (!reply.ok && !registry_.isKnownDisconnected(printer.id))
            printerLog("🖨️ Windows printer ", printer.name, " is not ready (", reply.reason, ")");
        co_return reply.ok;
    } catch (const std::exception& error) {
        printerLog("❌ Windows printer check failed for ", printer.id, ": ", error);
        co_return false;
    }
}

} // namespace vantrel::printer
