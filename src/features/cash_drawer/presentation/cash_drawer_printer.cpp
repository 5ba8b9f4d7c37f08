/*
 * Turns a closed drawer into the record that the shift receipt reads, and prints it, finding its
 * services through the service locator instead of a widget. Lost close notes are logged and leave
 * a receipt without them, whereas a standard exception elsewhere in the printing is logged and
 * gives false.
 */
#include "features/cash_drawer/presentation/cash_drawer_printer.h"

#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/printer/domain/printer_logger.h"
#include "features/shift/presentation/settlement_printing.h"
#include "runtime/service_locator.h"

namespace vantrel::cash_drawer {

using printer::printerLog;

Task<bool> CashDrawerPrinter::printSettlement(CashDrawerEntity drawer, bool isReprint)
{
    try {
        // Whoever reprints did not hold the drawer.
        const auto user = isReprint ? std::nullopt : sl.get<auth::AuthBloc>().state().user;
        const auto cashierName = user ? std::optional{user->username} : std::nullopt;

        shift::ShiftReceiptTemplate receipt = shift::settlementLetterhead(drawer.branchName);
        receipt.shift = toReceiptShift(drawer, co_await closeNotes(drawer.id), cashierName);
        // toReceiptShift copies the figures in any case, so these two flags are what tells the
        // template to leave out card sales and expected cash.
        receipt.showCardSales = !drawer.amountsHidden;
        receipt.showExpected = !drawer.amountsHidden;
        receipt.isReprint = isReprint;
        co_return co_await shift::printSettlementReceipt(std::move(receipt));
    } catch (const std::exception& error) {
        printerLog("❌ Cash drawer settlement print error: ", error);
        co_return false;
    }
}

shift::ShiftEntity CashDrawerPrinter::toReceiptShift(const CashDrawerEntity& drawer,
                                                     const std::optional<QString>& closeNotes,
                                                     const std::optional<QString>& cashierName)
{
    // A stored shift of 0 becomes 1, while an absent one stays absent. A reprint passes no cashier
    // name, so there the name comes from the drawer alone.
    return {
        .id = drawer.id,
        // The server counts shifts from zero.
        .shiftNumber = drawer.shift ? std::optional{*drawer.shift + 1} : std::nullopt,
        .userId = drawer.openedBy.value_or(""),
        .userName = drawer.openedByName ? drawer.openedByName : cashierName,
        .branchName = drawer.branchName,
        .openedAt = drawer.timeStarted,
        .closedAt = drawer.timeClosed,
        .openingCash = drawer.initialBalance,
        .declaredClosingCash = drawer.closingBalance,
        .expectedCash = drawer.balance,
        .variance = drawer.balanceDeficit,
        .totalCardSales = drawer.networkBalance,
        .status = "closed",
        .closingNotes = closeNotes,
    };
}

Task<std::optional<QString>> CashDrawerPrinter::closeNotes(QString drawerId)
{
    // A handler of its own: an error that escaped to printSettlement would cost the whole receipt,
    // not just the notes.
    try {
        if (auto* repository = sl.find<CashDrawerRepository>())
            co_return co_await repository->closeNotesFor(std::move(drawerId));
    } catch (const std::exception& error) {
        printerLog("⚠️ Settlement: close notes unreadable: ", error);
    }
    co_return std::nullopt;
}

} // namespace vantrel::cash_drawer
