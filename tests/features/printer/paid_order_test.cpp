/*
 * Checks what a paid order sends to the printers when it goes through PrintPaidOrderUseCase. The
 * fixture keeps one English sample order, printPaidBy() sets its payment type and prints it, and
 * the tests read the jobs that arrived at virtual printers.
 */
#include "core/settings/settings_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "printer_fixture.h"
#include "support/sign_in.h"

namespace vantrel::printer {
namespace {

class PaidOrderTest : public PrinterFixture {
protected:
    void printPaidBy(const QString& paymentType)
    {
        paid.order.paymentType = paymentType;
        await(sl.get<PrintPaidOrderUseCase>().call(paid));
    }

    PaidOrder paid{.cashierName = "Sara", .languageCode = "en", .order = sampleReceipt("en").order};
};

TEST_F(PaidOrderTest, OpensTheDrawerOnlyWhenCashWasTakenAndPrintsNoKitchenTicket)
{
    const SavedPrinter kitchen{PrinterRole::kitchen};
    // With a kitchen printer saved but no cashier printer, a cash payment must not even attempt a
    // receipt.
    printPaidBy("cash");
    EXPECT_FALSE(printerLogHas("printReceipt"));

    const SavedPrinter till{PrinterRole::cashier};
    for (const char* type : {"card", "cash-card", "cash"})
        printPaidBy(type);

    // Jobs count from 1 in print order: card gives no pulse, while cash-card and cash give two.
    EXPECT_EQ(till.awaitJob(1).drawerPulses, 0);
    EXPECT_EQ(till.awaitJob(2).drawerPulses, 2);
    EXPECT_EQ(till.awaitJob(3).drawerPulses, 2);
    // Four payments later the count is still 1, so no payment opened another kitchen connection.
    EXPECT_EQ(kitchen.connections(), 1);
}

TEST_F(PaidOrderTest, CarriesTheSelectedBranchAndTheFooter)
{
    signIn("owner");
    auto& branches = sl.get<menu::BranchRepository>();
    await(branches.fetchBranches());
    await(branches.selectBranch(sample::secondBranch));
    await(sl.get<SettingsRepository>().setReceiptFooterText("Come again"));
    const SavedPrinter till{PrinterRole::cashier};

    printPaidBy("card");

    // Printing the expected receipt directly makes it job 2, which must match job 1 byte for byte.
    const Json branch = branches.selectedRawBranch();
    await(printers().printReceipt({
        .branchAddress = receiptAddressOf(branch),
        .branchName = json::required<QString>(branch, "nameAR"),
        .branchPhone = json::required<QString>(branch, "phone"),
        .cashierName = "Sara",
        .languageCode = "en",
        .order = paid.order,
        .footerText = "Come again",
    }));
    EXPECT_EQ(till.awaitJob(1).bytes, till.awaitJob(2).bytes);
}

} // namespace
} // namespace vantrel::printer
