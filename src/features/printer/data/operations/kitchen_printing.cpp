/*
 * Splits an order among the kitchen printers and sends each its share. Printers are served one
 * after another: linesFor picks the lines, the mode chooses a full ticket or cards, render_ makes
 * the bytes, and send passes them on directly or through the pending queue. One true outcome makes
 * the whole request a success.
 */
#include "features/printer/data/operations/kitchen_printing.h"

#include "features/printer/domain/printer_logger.h"
#include "features/printer/layouts/kitchen_ticket.h"

namespace vantrel::printer {

Task<bool> KitchenPrinting::printKitchenTicket(KitchenPrintRequest request)
{
    const orders::OrderModel& order = request.order;
    printerLog("🍳 printKitchenTicket started | order: ", order.orderId.value_or(order.id),
               " | items: ", order.items.size());
    const QList<PrinterDeviceModel> printers = registry_.printersFor(PrinterRole::kitchen);
    if (printers.isEmpty()) {
        printerLog("❌ No kitchen printers registered");
        co_return false;
    }

    try {
        const bool success = co_await printOn(printers, request);
        printerLog("✅ printKitchenTicket complete | success: ", success);
        co_return success;
    } catch (const std::exception& error) {
        printerLog("❌ printKitchenTicket error: ", error);
        co_return false;
    }
}

Task<bool> KitchenPrinting::printOn(QList<PrinterDeviceModel> printers, KitchenPrintRequest request)
{
    // Built once for the request, because its indexes serve every printer in the loop.
    const KitchenLineProducts products{request.categories};
    QList<bool> outcomes;
    for (const PrinterDeviceModel& printer : printers) {
        const KitchenPrinterSetting setting = request.settings.value(printer.id);
        // A setting without categories becomes an empty list, which linesFor takes as all lines.
        const Lines lines = products.linesFor(request.order.items, setting.categories.value_or(QStringList{}));
        if (lines.isEmpty()) {
            printerLog("⏭️ No matching items for printer ", printer.name, ", skipping");
            continue;
        }

        printerLog("🖨️ Printer ", printer.name, " | mode: ", setting.modeOrFull(), " | items: ", lines.size());
        // A mode other than exactly "full" prints cards.
        if (setting.modeOrFull() == "full")
            outcomes.append(co_await printFullTicket(printer, lines, request));
        else
            outcomes.append(co_await printCards(printer, lines, request));
    }
    // Skipped printers add no outcome: {false, true} gives true, {false} gives false, and an empty
    // list gives true.
    co_return outcomes.isEmpty() || outcomes.contains(true);
}

Task<bool> KitchenPrinting::printFullTicket(PrinterDeviceModel printer, Lines lines, KitchenPrintRequest request)
{
    const QByteArray commands = co_await render_(
        buildKitchenFullTicketTemplate(lines, request.languageCode, request.order, request.stationLabel));
    const bool sent = co_await send(printer, commands, "kitchen ticket", request.queueOnFailure);
    printerLog(sent ? "✅ Full ticket sent to " : "❌ Full ticket FAILED for ", printer.name);
    co_return sent;
}

Task<bool> KitchenPrinting::printCards(PrinterDeviceModel printer, Lines lines, KitchenPrintRequest request)
{
    QByteArray batch;
    bool everyCardMade = true;
    for (const orders::OrderItemModel& line : lines) {
        const QByteArray card = co_await render_(
            buildKitchenTicketTemplate(line, request.languageCode, request.order, request.stationLabel));
        // One empty card makes this false for good. If the second of three fails, the first and
        // third still go out together, but the method returns false even when that send succeeds.
        everyCardMade = everyCardMade && !card.isEmpty();
        batch += card;
    }

    // The cards that could be made still go out, but a missing one is a dish that nobody cooks.
    const bool sent = co_await send(printer, batch, "kitchen cards", request.queueOnFailure) && everyCardMade;
    printerLog(sent ? "✅ " : "❌ ", lines.size(), " kitchen card(s) ", sent ? "sent to " : "FAILED for ", printer.name,
               " in one batch");
    co_return sent;
}

Task<bool> KitchenPrinting::send(PrinterDeviceModel printer, QByteArray commands, QString label, bool queueOnFailure)
{
    // Stops a failed rendering here, so that an empty job is neither sent nor queued.
    if (commands.isEmpty())
        co_return false;
    // The answer is false when the send failed, even if the job now waits in the queue.
    if (queueOnFailure)
        co_return co_await pending_.sendOrQueue(printer, commands, label);
    co_return co_await transports_.sendToDevice(printer, commands);
}

} // namespace vantrel::printer
