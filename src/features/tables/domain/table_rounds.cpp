/*
 * Sends a round of items to a table's bill and prints its kitchen ticket. The use case waits for
 * the repository first; only a booked order leads to a ticket and a remembered coupon. The ticket
 * runs as a task of its own, so printing neither delays the caller nor changes the result of the
 * round.
 */
#include "features/tables/domain/table_rounds.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/printer_failure_message.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel::tables {

using namespace printer;

// The printers, menu and settings are held by reference and must outlive this object and any
// ticket still printing.
RoundKitchenTicket::RoundKitchenTicket(PrinterRepository& printers, const menu::MenuRepository& menu,
                                       const SettingsRepository& settings, FailureNotice showFailure)
    : printers_(printers), menu_(menu), settings_(settings), showFailure_(std::move(showFailure))
{}

// The arguments are taken by value because the task can run on after its caller has finished.
// Standard exceptions end here as a log line, since a spawned task has nobody waiting to catch
// them.
Task<> RoundKitchenTicket::printRoundKitchenTicket(QString languageCode, orders::OrderModel order)
{
    try {
        co_await print(std::move(languageCode), std::move(order));
    } catch (const std::exception& error) {
        printerLog("🖨️ TABLE ROUND: kitchen ERROR=", error);
    }
}

Task<> RoundKitchenTicket::print(QString languageCode, orders::OrderModel order)
{
    if (!printers_.hasSavedPrinter(PrinterRole::kitchen))
        co_return;
    // Failed sends stay queued with the printers that replay them; the round is on the bill already either way.
    const bool printed = co_await printers_.printKitchenTicket(menu_.categoryModels(),
                                                               settings_.kitchenPrinterSettings(), languageCode, order);
    // The cashier is told only when printing reports false; an exception skips this and reaches
    // the log alone.
    if (!printed)
        showFailure_(
            printerFailureMessage({PrintJobName::kitchenTicket}, printers_.savedPrinters(), {PrinterRole::kitchen}));
}

SendTableRoundUseCase::SendTableRoundUseCase(TablesRepository& tables, RoundKitchenTicket& ticket,
                                             const AppSettingsRepository& settings)
    : tables_(tables), ticket_(ticket), settings_(settings)
{}

Task<std::optional<orders::OrderModel>> SendTableRoundUseCase::call(TableRound round, QString languageCode,
                                                                    QString couponCode)
{
    // The round is passed without being moved, as its table id is needed again below.
    const std::optional<orders::OrderModel> order = co_await tables_.addItemsToCurrentTable(round);
    // A failed round stops here, so the kitchen cooks nothing that is not on the bill and the
    // coupon is not kept.
    if (!order)
        co_return std::nullopt;
    if (KitchenPrintPolicy::cashierPrintsKitchen(settings_.values().kitchenPrintSource))
        spawn(ticket_.printRoundKitchenTicket(languageCode, *order));
    tables_.rememberTableCoupon(round.tableId, couponCode);
    co_return order;
}

} // namespace vantrel::tables
