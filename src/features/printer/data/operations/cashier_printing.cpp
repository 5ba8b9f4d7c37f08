/*
 * Sends receipts, reports and drawer pulses to the printers registered for the cashier role. Both
 * print paths walk these printers, give a built-in one a captured picture and the others ESC/POS
 * bytes from the renderer, and collect tasks whose results anySucceeds reduces to one answer. The
 * bytes are made at most once for a request and shared. Success means that at least one printer
 * took the job, not that all did.
 */
#include "features/printer/data/operations/cashier_printing.h"

#include "features/printer/domain/printer_logger.h"
#include "features/printer/layouts/capture.h"

#include <algorithm>

namespace vantrel::printer {
namespace {

constexpr int sunmiWidth = 384;

bool isSunmi(const PrinterDeviceModel& printer)
{
    return printer.type == PrinterType::sunmi;
}

} // namespace

Task<bool> CashierPrinting::printReceipt(ReceiptData receipt, ReceiptOptions options)
{
    const orders::OrderModel& order = receipt.order;
    printerLog("🧾 printReceipt started | order: ", order.orderId.value_or(order.id), " | status: ", order.status);
    try {
        const QList<PrinterDeviceModel> printers = registry_.printersFor(PrinterRole::cashier);
        if (printers.isEmpty()) {
            printerLog("❌ printReceipt: No cashier devices registered, aborting");
            co_return false;
        }
        // Waits for the devices before the drawer step, so the separate pulse is sent only after
        // at least one of them succeeded.
        if (!co_await printReceiptOn(printers, receipt, options)) {
            printerLog("❌ printReceipt: all devices failed to print");
            co_return false;
        }
        // A built-in printer is given a picture, which cannot carry the pulses.
        if (options.openDrawer && std::ranges::any_of(printers, isSunmi))
            spawn(openCashDrawer());
        printerLog("✅ printReceipt complete");
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ printReceipt error: ", error);
        co_return false;
    }
}

Task<bool> CashierPrinting::printWidgetByDeviceType(PrintBlock narrowView, PrintBlock view)
{
    const QList<PrinterDeviceModel> printers = registry_.printersFor(PrinterRole::cashier);
    if (printers.isEmpty()) {
        printerLog("❌ printWidgetByDeviceType: no cashier devices");
        co_return false;
    }

    // No value means not rendered yet, while an empty array means that rendering failed. The
    // difference keeps a failed rendering from being tried again for each further printer.
    std::optional<QByteArray> commands;
    std::vector<Task<bool>> jobs;
    for (const PrinterDeviceModel& printer : printers) {
        if (isSunmi(printer)) {
            jobs.push_back(printViaSunmiDirect(narrowView));
            continue;
        }
        // A printer that cannot be reconnected is passed over before the rendering, so no bytes
        // are made when no printer needs them.
        if (connector_.needsReconnect(printer) && !co_await connector_.registerAndConnect(printer))
            continue;
        if (!commands)
            commands = co_await renderer_.generateImageCommands(view);
        // A failed send may be kept for later, yet it still counts as false here.
        if (!commands->isEmpty())
            jobs.push_back(pending_.sendOrQueue(printer, *commands, "report"));
    }
    const bool anySuccess = co_await anySucceeds(std::move(jobs));
    printerLog("✅ printWidgetByDeviceType done | anySuccess: ", anySuccess);
    co_return anySuccess;
}

Task<bool> CashierPrinting::openCashDrawer()
{
    printerLog("💵 openCashDrawer started");
    const bool sent = co_await transports_.sendToRole(PrinterRole::cashier, drawerPulseCommands());
    printerLog(sent ? "✅ Cash drawer open command sent successfully"
                    : "❌ Cash drawer open command failed for all devices");
    co_return sent;
}

// The list and the receipt come by value, so the coroutine keeps its own copies alive across the
// co_awaits in the loop.
Task<bool> CashierPrinting::printReceiptOn(QList<PrinterDeviceModel> printers, ReceiptData receipt,
                                           ReceiptOptions options)
{
    // The renderer puts its cached logo above this view, so embedding it too would print it twice.
    // The built-in printer's picture bypasses the renderer and therefore has to carry the logo
    // itself.
    const PrintBlock view = buildReceiptTemplate(receipt, /*embedLogo=*/false);
    printerLog("🧾 Receipt widget built");

    std::optional<QByteArray> commands;
    std::vector<Task<bool>> jobs;
    for (const PrinterDeviceModel& printer : printers) {
        if (isSunmi(printer)) {
            jobs.push_back(printCopiesOnSunmi(buildReceiptTemplate(receipt, /*embedLogo=*/true), printer.copies));
            continue;
        }
        if (connector_.needsReconnect(printer) && !co_await reconnectForReceipt(printer))
            continue;
        if (!commands)
            commands = co_await renderer_.generateImageCommands(view, options.openDrawer);
        if (!commands->isEmpty())
            jobs.push_back(sendCopies(printer, *commands, options.queueOnFailure));
    }
    co_return co_await anySucceeds(std::move(jobs));
}

Task<bool> CashierPrinting::reconnectForReceipt(PrinterDeviceModel printer)
{
    printerLog("🔄 printReceipt: USB not connected, reconnecting ", printer.id, "...");
    const bool connected = co_await connector_.registerAndConnect(printer);
    printerLog("🔄 printReceipt: USB reconnect result=", connected);
    if (!connected)
        printerLog("❌ printReceipt: USB reconnect failed, skipping ", printer.id);
    co_return connected;
}

Task<bool> CashierPrinting::sendCopies(PrinterDeviceModel printer, QByteArray commands, bool queueOnFailure)
{
    // The first copy stands apart because it alone can be queued: with copies = 3 and all sends
    // failing, three sends are tried but only one job is enqueued.
    bool anySent = co_await transports_.sendToDevice(printer, commands);
    // Nobody may be at the till when the queue is printed, so the drawer stays shut then.
    if (!anySent && queueOnFailure)
        pending_.enqueue(printer, withoutDrawerPulses(commands), "receipt");

    for (int copy = 2; copy <= printer.copies; ++copy) {
        if (co_await transports_.sendToDevice(printer, commands))
            anySent = true;
    }
    co_return anySent;
}

Task<bool> CashierPrinting::printCopiesOnSunmi(PrintBlock view, int copies)
{
    bool anyPrinted = false;
    // A count of 0 or less still prints once.
    for (int copy = 1; copy <= std::max(copies, 1); ++copy) {
        if (co_await printViaSunmiDirect(view))
            anyPrinted = true;
    }
    co_return anyPrinted;
}

Task<bool> CashierPrinting::printViaSunmiDirect(PrintBlock view)
{
    // Failures in binding, capturing and printing all become false here, so printCopiesOnSunmi
    // goes on with its next copy after one fails.
    try {
        co_await transports_.sunmi.bind();
        co_await transports_.sunmi.printImage(captureViewAsPng(view, sunmiWidth));
        printerLog("✅ Sunmi direct image print done");
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ Sunmi direct print error: ", error);
        co_return false;
    }
}

} // namespace vantrel::printer
