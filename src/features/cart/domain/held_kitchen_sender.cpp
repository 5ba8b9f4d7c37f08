/*
 * Prints a held order's unsent units as a kitchen ticket. send checks whether the cashier prints
 * for the kitchen, reduces the order to what is new, records the new counts, prints, and takes the
 * counts back if the ticket failed and will not be replayed. Callers go through
 * sendHeldOrderToKitchen, which logs exceptions.
 */
#include "features/cart/domain/held_kitchen_sender.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/cart/domain/held_kitchen_lines.h"
#include "features/cart/domain/kitchen_order.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/printer_failure_message.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel::cart {
namespace {

using namespace printer;

Json dineInOf(const HeldOrder& order)
{
    // No table gives a JSON null, not an object with empty fields.
    if (!order.details.dineInTableId)
        return nullptr;
    return {
        {"floorId", order.details.dineInFloorId},
        {"tableId", order.details.dineInTableId},
        {"floor", {{"number", order.floorNumber.value_or("")}}},
        {"table", {{"number", order.tableNumber.value_or("")}}},
    };
}

} // namespace

HeldKitchenSender::HeldKitchenSender(HeldOrdersRepository& held, PrinterRepository& printers,
                                     const menu::MenuRepository& menu, const AppSettingsRepository& appSettings,
                                     const SettingsRepository& settings, FailureNotice showFailure)
    : held_(held),
      printers_(printers),
      menu_(menu),
      appSettings_(appSettings),
      settings_(settings),
      showFailure_(std::move(showFailure))
{}

// Both arguments are taken by value, since the coroutine can go on after its caller's objects are
// gone.
Task<> HeldKitchenSender::sendHeldOrderToKitchen(HeldOrder order, KitchenSent sentBefore)
{
    try {
        co_await send(std::move(order), std::move(sentBefore));
    } catch (const std::exception& error) {
        printerLog("🖨️ HELD: kitchen ERROR=", error);
    }
}

Task<> HeldKitchenSender::send(HeldOrder order, KitchenSent sentBefore)
{
    // Leaving here records nothing, so these units still count as unsent when the order is parked
    // again.
    if (!KitchenPrintPolicy::cashierPrintsKitchen(appSettings_.values().kitchenPrintSource) ||
        !printers_.hasSavedPrinter(PrinterRole::kitchen))
        co_return;
    const QList<CartItemEntity> lines = HeldKitchenLines::notYetSent(order.items, sentBefore);
    if (lines.isEmpty())
        co_return;

    // Recorded first, so that parking the order again while this ticket prints does not send the same units twice.
    held_.recordKitchenSent(order.id, HeldKitchenLines::merge(sentBefore, order.items));
    // It is an addition when the kitchen had anything before, not when the order was merely parked
    // twice.
    const orders::OrderModel ticket = heldKitchenOrder({
        .isAddition = !sentBefore.isEmpty(),
        .customerName = order.customerName,
        .dineIn = dineInOf(order),
        .lines = lines,
        .number = order.number,
        .orderType = order.details.orderType,
    });
    // Read before the await, to tell afterwards whether a failed ticket reached the queue. If it
    // did and a kitchen printer replays failed jobs, the recorded counts stay, because sending the
    // units again besides the replay would print them twice.
    const quint64 queuedBefore = printers_.jobsQueuedSoFar();
    const bool printed = co_await printers_.printKitchenTicket(
        menu_.categoryModels(), settings_.kitchenPrinterSettings(), appSettings_.values().locale, ticket);
    printerLog("🖨️ HELD #", order.number, ": kitchen result=", printed);
    if (printed)
        co_return;

    // A ticket that could not be captured was never queued, whatever the printer.
    if (!kitchenReplaysFailedJobs() || printers_.jobsQueuedSoFar() == queuedBefore)
        held_.recordKitchenSent(order.id, sentBefore);
    // The notice is shown in both cases, even when the job is to be replayed.
    showFailure_(
        printerFailureMessage({PrintJobName::kitchenTicket}, printers_.savedPrinters(), {PrinterRole::kitchen}));
}

bool HeldKitchenSender::kitchenReplaysFailedJobs() const
{
    return std::ranges::any_of(printers_.savedPrinters(), [](const PrinterDeviceEntity& saved) {
        return saved.role == PrinterRole::kitchen && printerTypeReplaysFailedJobs(saved.type);
    });
}

} // namespace vantrel::cart
