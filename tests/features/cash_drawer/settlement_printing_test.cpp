/*
 * Verifies the settlement slip that is printed when a drawer or a shift is closed. Each test
 * closes a drawer through the bloc, prints it on a simulated printer and builds the expected
 * receipt itself with receiptOf. The printed page is compared with that layout as an image, after
 * which the text can be read from the layout instead of the paper.
 */
#include "core/settings/app_settings_repository.h"
#include "features/cash_drawer/drawer_fixture.h"
#include "features/cash_drawer/presentation/cash_drawer_printer.h"
#include "features/print_layouts/printing.h"
#include "features/shift/presentation/settlement_printing.h"
#include "features/shift/presentation/shift_printer.h"
#include "support/printing.h"

namespace vantrel::cash_drawer {
namespace {

using printer::printed;
using printer::wording;
using shift::ShiftReceiptTemplate;
using testing::HasSubstr;

class SettlementPrinting : public DrawerFixture {
protected:
    void SetUp() override
    {
        DrawerFixture::SetUp();
        // The texts expected below are English, so the language is set before anything is printed.
        await(sl.get<AppSettingsRepository>().setLocale("en"));
    }

    static CashDrawerEntity close(double counted, const QString& notes = {})
    {
        // If the close failed there is no closed drawer, and value() throws, which fails the test
        // here instead of printing an empty slip.
        return await(bloc().request(CashDrawerCloseRequested{counted, notes})).lastClosed.value();
    }

    // Only the common part is filled in; each test sets the flags for card sales, expected amounts
    // or reprint that it expects the printer to choose.
    static ShiftReceiptTemplate receiptOf(const CashDrawerEntity& drawer, const std::optional<QString>& notes = {})
    {
        auto receipt = shift::settlementLetterhead(drawer.branchName);
        receipt.shift = CashDrawerPrinter::toReceiptShift(drawer, notes, {});
        return receipt;
    }

    /// Whether the printer's next page is this receipt, dot for dot; what it says can then be read off the layout.
    static bool prints(const SavedPrinter& device, const ShiftReceiptTemplate& receipt, int job = 1)
    {
        const QImage paper = device.awaitJob(job).pages.last().image;
        const QImage expected = printed(receipt.build());
        // Only the bottom of the page is compared. If the page has 1000 rows and the receipt 900,
        // rows 100 to 999 must match and whatever stands above is ignored.
        return paper.copy(0, paper.height() - expected.height(), paper.width(), expected.height()) == expected;
    }
};

TEST_F(SettlementPrinting, AShortDrawerPrintsItsShortage)
{
    startWithDrawer(504);
    const SavedPrinter device{printer::PrinterRole::cashier};
    const auto closed = close(500 + 2 * 0.25);
    // Empty notes are left out of the request altogether.
    EXPECT_EQ(office.lastRequest(route::close).body, R"({"balance":500.5})");

    EXPECT_TRUE(await(CashDrawerPrinter::printSettlement(closed)));
    auto receipt = receiptOf(closed);
    receipt.showCardSales = true;
    EXPECT_TRUE(prints(device, receipt));
    // The shortage is 500.50 − 504.00 = −3.50, printed with a true minus sign and not a hyphen.
    EXPECT_THAT(wording(receipt.build()),
                HasSubstr("|Expected cash|504.00 SAR|Actual cash|500.50 SAR|Cash short|−3.50 SAR|"));
}

TEST_F(SettlementPrinting, ABlindDrawerPrintsOnlyTheCountAndSoDoesAShiftBesideIt)
{
    startWithDrawer(504, sample::blindCashier);
    const SavedPrinter device{printer::PrinterRole::cashier};

    // No branch name is passed in, yet the slip must show the branch's English name, as checked
    // against the office below.
    auto local = shift::settlementLetterhead({});
    local.shift = {.openingCash = 100, .declaredClosingCash = 90, .totalCashIn = 30, .status = "closed"};
    // The user may not see expected amounts, and that also holds for a shift settled on the same
    // device.
    local.showExpected = false;
    await(shift::ShiftPrinter::printShiftSettlement(local.shift));
    EXPECT_TRUE(prints(device, local));
    EXPECT_THAT(wording(local.build()), HasSubstr(office.state().branch(sample::mainBranch).value("nameEN", "?")));

    const auto closed = close(490);
    // The count of 490 differs from 504, but a blind drawer's shortage is withheld from the closed
    // record too.
    EXPECT_EQ(closed.balanceDeficit, std::nullopt);
    EXPECT_TRUE(await(CashDrawerPrinter::printSettlement(closed)));
    auto receipt = receiptOf(closed);
    receipt.showExpected = false;
    // The shift's slip was job 1 on this printer, so the drawer's is job 2.
    EXPECT_TRUE(prints(device, receipt, 2));
    EXPECT_THAT(wording(receipt.build()), HasSubstr("|Opening cash|504.00|Cash counted|490.00 SAR|"));
}

TEST_F(SettlementPrinting, AReprintReadsTheStoredNotesAndNamesNoStandIn)
{
    startWithDrawer(50);
    const SavedPrinter device{printer::PrinterRole::cashier};
    auto closed = close(0, "[EMPTY_CONFIRMED]");
    // Without a stored name the cashier line must show a dash and not the name of whoever is
    // reprinting.
    closed.openedByName.reset();

    // Only the drawer and the reprint flag are passed, so the notes on the slip have to come from
    // those stored at the close.
    EXPECT_TRUE(await(CashDrawerPrinter::printSettlement(closed, true)));
    auto receipt = receiptOf(closed, "[EMPTY_CONFIRMED]");
    receipt.showCardSales = receipt.isReprint = true;
    EXPECT_TRUE(prints(device, receipt));
    EXPECT_THAT(wording(receipt.build()), HasSubstr("|DUPLICATE — REPRINT|SHIFT|#2|CASHIER|-|"));
}

TEST_F(SettlementPrinting, WithoutAPrinterNothingIsPrintedAndNothingFails)
{
    startWithDrawer();
    await(sl.get<AppSettingsRepository>().toggleLocalPrint());
    // The close itself must succeed, since close() would throw otherwise; only the printing
    // answers false.
    EXPECT_FALSE(await(CashDrawerPrinter::printSettlement(close(500))));
}

} // namespace
} // namespace vantrel::cash_drawer
