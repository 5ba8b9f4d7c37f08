/*
 * Prints a closed shift on the till's letterhead, leaves out the telling amounts during a blind
 * count, and logs an error instead of passing it on.
 */
#include "features/shift/presentation/shift_printer.h"

#include "features/printer/domain/printer_logger.h"
#include "features/shift/domain/blind_cash_count.h"
#include "features/shift/presentation/settlement_printing.h"

namespace vantrel::shift {

Task<> ShiftPrinter::printShiftSettlement(ShiftEntity shift)
{
    try {
        // The sales and the movements would give the expected cash away.
        const bool showAmounts = !blindCashCountOn();
        // The branch name has to be read here, before the next line moves the shift away.
        ShiftReceiptTemplate receipt = settlementLetterhead(shift.branchName);
        receipt.shift = std::move(shift);
        receipt.showSales = showAmounts;
        receipt.showCashMovements = showAmounts;
        receipt.showExpected = showAmounts;
        co_await printSettlementReceipt(std::move(receipt));
    } catch (const std::exception& error) {
        printer::printerLog("❌ Shift settlement print error: ", error);
    }
}

} // namespace vantrel::shift
