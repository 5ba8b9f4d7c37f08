/*
 * Prints three settlement receipts on a virtual cashier printer and saves the picture of each
 * printed job rather than of the window. All three start from one drawer entity: as it is,
 * converted to a shift, and with its amounts hidden.
 */
#include "screenshots/walk.h"

#include "features/cash_drawer/presentation/cash_drawer_printer.h"
#include "features/shift/presentation/shift_printer.h"
#include "support/printing.h"
#include "support/sign_in.h"

namespace vantrel::test {

using cash_drawer::CashDrawerPrinter;

TEST_P(Walk, Settlement)
{
    signIn();
    const SavedPrinter device{printer::PrinterRole::cashier};
    const auto keep = [&](const QString& name, auto print) {
        // Counted before printing, so that the wait is for the job this call adds: with one job
        // already there, it waits for the second.
        const qsizetype number = device.jobs().size() + 1;
        await(print());
        const PrintJob job = device.awaitJob(number);
        EXPECT_EQ(job.error, "");
        save(name, job.picture());
    };

    // The drawer was open for 4 hours 35 minutes, and 500.5 was counted against a balance of 504,
    // which leaves it 3.5 short.
    cash_drawer::CashDrawerEntity drawer{
        .id = "drawer",
        .status = "closed",
        .timeStarted = nowSeconds() - (4 * 60 + 35) * 60,
        .timeClosed = nowSeconds(),
        .initialBalance = 300,
        .closingBalance = 500.5,
        .balance = 504,
        .networkBalance = 1286.25,
        .shift = 6,
        .branchName = GetParam().language == "ar" ? "فرع العليا" : "Olaya branch",
    };
    keep("print-settlement-short", [&] { return CashDrawerPrinter::printSettlement(drawer); });

    shift::ShiftEntity local = CashDrawerPrinter::toReceiptShift(drawer, {}, "Sami");
    local.totalCashIn = 250;
    local.totalCashOut = 40;
    local.totalExpenses = 18.5;
    local.expectedCash.reset();
    keep("print-settlement-shift", [&] { return shift::ShiftPrinter::printShiftSettlement(local); });

    // Changed only after the other two receipts, which read the same drawer.
    drawer.amountsHidden = true;
    keep("print-settlement-blind-reprint", [&] { return CashDrawerPrinter::printSettlement(drawer, true); });
}

} // namespace vantrel::test
