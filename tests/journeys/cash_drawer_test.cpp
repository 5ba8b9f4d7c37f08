/*
 * Works the cash drawer from opening to settlement through its screens, against a test server
 * whose answers can be failed, held back or left hanging. A test queues such a fault before the
 * tap that meets it, then compares what the screen shows with the requests the server counted and
 * the state the repositories hold. Most tests start from a drawer opened on the server, so that
 * sign-in passes the opening page. The last test needs no window and checks how ledger entries are
 * grouped.
 */
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/cash_drawer/presentation/home/ledger_rows.h"
#include "features/sync/domain/sync_repository.h"
#include "shared/navigation/navigator.h"
#include "support/drawer_driver.h"
#include "support/journey.h"
#include "support/printing.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace vantrel::test {
namespace {

// Patterns for faults, counts and last requests: a method, then a path in which * stands for the
// drawer's id.
const QString movement = "POST /dashboard/cashier/cash-drawer/*/transactions";
const QString closing = "POST /dashboard/cashier/cash-drawer/*/close";
const QString attachable = "GET /dashboard/cashier/cash-drawer/available-orders";
// Has no method in front, because office.call() takes the method as an argument of its own.
const QString makeOrder = "/dashboard/cashier/make-order";

class CashDrawer : public Journey {
protected:
    // The drawer is opened on the server before the window exists, so sign-in finds it. The wait
    // is for the opening's own entry, which shows that the ledger has loaded.
    void visitOpenDrawer(double cash = 500, const char* user = sample::cashier)
    {
        drawerId = QString::fromStdString(office.openDrawer(user, cash));
        openWindow();
        signInAs(user);
        rootNavigatorKey->pushNamed(Routes::cashDrawer);
        waitForText(said("drawerOpened"));
    }

    // Set by the test or by visitOpenDrawer(); the server's filler and the closing notes are
    // addressed by it.
    QString drawerId;
};

TEST_F(CashDrawer, OpeningAfterSignInLeadsToTheSellingScreen)
{
    openWindow();
    signInAs();
    tap("openDrawer");
    // Two decimal points make no number. The error shows inside the dialog, which stays open and
    // has to be cancelled.
    typeText("1.2.3");
    press(Qt::Key_Return);
    EXPECT_EQ(textOf("drawerError"), said("invalidAmount"));
    tap("cancel");

    // Arabic-Indic digits for 500: the request below must carry them as the plain number 500.0.
    drawer::open("٥٠٠");
    EXPECT_EQ(office.lastRequest("POST /dashboard/cashier/cash-drawer").body,
              R"({"initialBalance":500.0,"branchId":"branch-olaya"})");
    // The selling page stands alone, so there is no way back to the opening page.
    EXPECT_THAT(pageNames(), testing::ElementsAre(Routes::pos));
}

TEST_F(CashDrawer, ADrawerFoundOpenOnTheFirstPageHasAWayOn)
{
    openWindow();
    signInAs();
    waitFor("openDrawer");
    EXPECT_FALSE(find("goOn"));
    // Opened on the server without the app's doing, so the page learns of it by refreshing.
    office.openDrawer();
    tap("refresh");
    tap("goOn");
    waitForPage(Routes::pos);

    // Reached from the selling page this time, the drawer's page offers a way back and no way on.
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitFor("back");
    settle();
    EXPECT_FALSE(find("goOn"));
}

TEST_F(CashDrawer, AMovementWithoutAVerdictIsSentOnceAndAsksBeforeItIsSentAgain)
{
    visitOpenDrawer();
    // The server books the movement and only then answers 504, so the app can't tell whether it
    // went through.
    office.failOnce(movement, Fault::error(504).afterCommit());
    drawer::sendMovement("50");
    EXPECT_EQ(textOf("drawerError"), said("drawerMovementOutcomeUnknown"));

    tap("submit");
    // Declining the question must send nothing: the count stays at the one request already made.
    tap("dialogCancel");
    EXPECT_EQ(office.count(movement), 1);
    tap("submit");
    tap("dialogConfirm");
    // Both requests were booked, so the balance is 500 + 50 + 50 = 600.
    waitForText("600.00");
    EXPECT_EQ(office.count(movement), 2);
}

TEST_F(CashDrawer, ADialogNeverTakesTheAnswerOfOneThatWasDismissed)
{
    visitOpenDrawer();
    // Faults are met in the order they are queued: the first movement hangs, the second is refused
    // once it is let go.
    office.failOnce(movement, Fault::hang());
    office.failOnce(movement, Fault::error(422, "Not allowed").held());
    drawer::sendMovement("10");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // Dismisses the first dialog while its request is still waiting.
    tapOutside();
    drawer::sendMovement("20");
    ASSERT_EVENTUALLY(office.heldCount() == 2);

    office.releaseAt(0);
    // The first movement is booked, 500 + 10 = 510, while the second dialog is open; that dialog
    // must not take this for its own success.
    ASSERT_EVENTUALLY(sl.get<cash_drawer::CashDrawerRepository>().activeDrawer()->balance == 510);
    office.release();
    // The refusal of the second movement appears in its own dialog, which shows that the dialog is
    // still open; neither answer turns into a toast.
    waitFor("drawerError");
    EXPECT_EQ(toastText(), "");
}

TEST_F(CashDrawer, EachBlockerHasItsRowAndItsWayOut)
{
    visitOpenDrawer();
    // Lays down three blockers: a sale by the owner that belongs to no drawer, an open table, and
    // a sale still queued on the device.
    office.call(sample::owner, "POST", makeOrder, sample::cashSale());
    office.call(sample::waiter, "POST", makeOrder, sample::tableRound());
    await(sl.get<sync::SyncRepository>().enqueuePendingOrder({"key", "local_1", sample::cashSale(), 1000, 14}));

    tap("closeDrawer");
    EXPECT_TRUE(textOf("blocker_tables").contains("Table 1 · Floor 1"));
    // The count equals the opening cash, yet confirming stays disabled as long as the blockers
    // stand.
    drawer::count({{"500.0", 1}});
    EXPECT_FALSE(find("confirmClose")->isEnabled());

    // This way out works on the spot, whereas the next two lead to other pages.
    tap("blocker_unsynced/wayOut");
    waitUntilGone("blocker_unsynced");
    tap("blocker_unassigned/wayOut");
    // The sale of 14 is already selected on arrival, so attaching needs no further choice.
    EXPECT_EQ(textOf("selectedTotal"), "14.00 SAR");
    tap("attach");
    waitForPage(Routes::closeCashDrawer);
    waitUntilGone("blocker_unassigned");
    EXPECT_TRUE(find("blocker_tables"));
    tap("blocker_tables/wayOut");
    waitForPage(Routes::tables);
    waitFor("table_" + QString{sample::firstTable});
}

TEST_F(CashDrawer, ClosingSendsTheCountWarnsOfUncheckedOrdersAndPrintsTheSettlement)
{
    visitOpenDrawer(504);
    const SavedPrinter device{printer::PrinterRole::cashier};
    // The list of orders to attach can't be read during the closing, which is what brings the
    // warning into the confirmation.
    office.failAlways(attachable, Fault::error(500));
    tap("closeDrawer");
    // 1 × 500 + 2 × 0.25 = 500.5, against 504 in the drawer, hence the discrepancy of -3.5 in the
    // notes.
    drawer::count({{"500.0", 1}, {"0.25", 2}});
    // The tag is typed on purpose: the notes must keep just the x, so that a user's text can't
    // pass for the marker the app adds itself.
    type("notes", "[CLOSED_BY]x");
    tap("confirmClose");
    EXPECT_TRUE(textOf("dialogMessage").endsWith(said("ordersNotCheckedWarning")));
    tap("dialogConfirm");
    waitFor("openDrawer");

    // The server gets the balance alone; the notes and the breakdown are read from the repository
    // below.
    EXPECT_EQ(office.lastRequest(closing).body, R"({"balance":500.5})");
    EXPECT_EQ(device.awaitJob().cuts, 1);
    const QString notes = await(sl.get<cash_drawer::CashDrawerRepository>().closeNotesFor(drawerId)).value();
    // Compared as exact text: the user's note, then the breakdown with uncounted pieces written as
    // 0, then who closed the drawer, each on its own line.
    EXPECT_EQ(notes, R"(x
[DENOMINATION]{"total":500.5,"breakdown":{"500.0":1,"200.0":0,"100.0":0,"50.0":0,"20.0":0,"10.0":0,"5.0":0,"1.0":0,)"
                     R"("0.5":0,"0.25":2,"0.1":0,"0.05":0,"0.01":0},"discrepancy":-3.5}
[CLOSED_BY])" + sl.get<auth::AuthBloc>().state().user->username);
}

TEST_F(CashDrawer, ABlindDrawerShowsNoExpectedAmountAndQuestionsAnEmptyCount)
{
    visitOpenDrawer(100, sample::blindCashier);
    // The movement has to appear by its cause, while its amount stays hidden from this user.
    drawer::sendMovement("23");
    waitForText(said("causeManual"));
    EXPECT_FALSE(shows("23.00"));

    tap("closeDrawer");
    // Nothing is counted, and the question that follows uses the wording for blind drawers.
    drawer::count({});
    tap("confirmClose");
    EXPECT_EQ(textOf("dialogMessage"), said("emptyCountConfirmMessageBlind"));
}

TEST_F(CashDrawer, AListThatCannotBeReadSaysWhyAndTheHistorySettlesTheUsersOwnDrawer)
{
    // The odd cent is there for the settlement below, where 10 is counted against 10.01.
    visitOpenDrawer(10.01, sample::owner);
    office.failOnce(attachable, Fault::error(422, "No list today"));
    tap("attachOrders");
    waitForText("No list today");
    tap("back");

    office.failOnce("/dashboard/cashier/cash-drawer/list", Fault::error(422, "No history today"));
    tap("drawersHistory");
    waitForText("No history today");
    tap("customDate");
    tap("day_2026-03-07");
    waitForText(said("noDrawersForDate"));
    EXPECT_EQ(office.lastRequest("/dashboard/cashier/cash-drawer/list").param("date"), "2026-03-07");

    tap("today");
    tap("settle");
    EXPECT_FALSE(find("variance"));
    type("amount", "10");
    // 10 - 10.01 is -0.01, shown as a positive amount with the word Short. Before an amount is
    // typed there is no variance at all.
    EXPECT_EQ(textOf("variance"), "Short 0.01 SAR");
    tap("submit");
    tap("reprint");
    EXPECT_EQ(toastText(), said("noPrinterConfigured"));
}

TEST_F(CashDrawer, TheHistoryKeepsTheDayPickedLastWhenAnEarlierListArrivesLate)
{
    const QString list = "/dashboard/cashier/cash-drawer/list";
    visitOpenDrawer(500, sample::owner);
    // The first list is held and will fail; the second, for the day picked afterwards, hangs until
    // it is released.
    office.failOnce(list, Fault::error(422, "The list of another day").held());
    office.failOnce(list, Fault::hang());
    tap("drawersHistory");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    tap("yesterday");
    ASSERT_EVENTUALLY(office.heldCount() == 2);

    office.releaseAt(0);
    // Waits until the late failure has reached the repository, so the last check proves that the
    // page ignored it and not that it hadn't arrived.
    ASSERT_EVENTUALLY(sl.get<cash_drawer::CashDrawerRepository>().lastError() == "The list of another day");
    office.release();
    waitForText(said("noDrawersForDate"));
    EXPECT_FALSE(shows("The list of another day"));
}

TEST_F(CashDrawer, TwoThousandEntriesLoadPageByPageIntoOneListWithoutAWidgetPerRow)
{
    // visitOpenDrawer() can't be used, because the ledger has to be filled between opening the
    // drawer and opening the window.
    drawerId = QString::fromStdString(office.openDrawer(sample::cashier, 500));
    drawer::fillLedger(office, drawerId.toStdString(), 2'000);
    openWindow();
    signInAs();
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    QAbstractItemView& rows = drawer::ledgerRows();
    waitForText("Note of entry 1995");
    // A page of twenty and the footer.
    ASSERT_EQ(rows.model()->rowCount(), 21);
    // Taken after the first page, as the base for the comparison once the whole ledger is loaded.
    const qsizetype widgets = window().findChildren<QWidget*>().size();

    // The other pages, the last without a footer: the opening makes 2,001.
    for (int page = 2; page <= 101; ++page)
        drawer::loadMore();
    // A hundred pages of 20 hold 2,000 entries and page 101 holds the last one. With no footer
    // left, the rows equal the entries.
    EXPECT_EQ(rows.model()->rowCount(), 2'001);
    EXPECT_EQ(office.count("GET /dashboard/cashier/cash-drawer/transactions"), 101);
    // The same number of widgets as with 21 rows: a longer ledger must not create any.
    EXPECT_EQ(window().findChildren<QWidget*>().size(), widgets);

    // Halfway down, what shows is what lies there.
    QScrollBar& bar = *rows.verticalScrollBar();
    bar.setValue(bar.maximum() / 2);
    settle();
    const QString middle = rows.indexAt(rows.viewport()->rect().center()).data(Qt::DisplayRole).toString();
    EXPECT_THAT(middle.toStdString(), testing::HasSubstr(said("causeManual").toStdString()));
    bar.setValue(bar.maximum());
    settle();
    // The list runs from newest to oldest, so the drawer's opening is at the very bottom and the
    // notes of the first page are out of view.
    EXPECT_TRUE(shows(said("drawerOpened") + " · " + said("causeDrawerState")));
    EXPECT_FALSE(shows("Note of entry 1995"));
}

TEST(LedgerRows, ChangeFoldsIntoTheFirstCashSaleOfItsOrder)
{
    const auto entry = [](const char* type, const char* cause, const char* order, double amount) {
        return cash_drawer::CashDrawerTransactionEntity{
            .amount = amount, .type = type, .cause = cause, .orderId = order};
    };
    std::vector<double> shown;
    // The 20 of change comes before the sales of order 1 but is taken from the first of them: 100
    // - 20 = 80, and the second keeps its 50. Order 2 was paid by network, so its 30 stays whole
    // and the 5 remains a row of its own. Five entries give four rows.
    for (const auto& row : cash_drawer::groupLedgerRows({
             entry("withdrawal", "remaining", "1", 20),
             entry("deposit", "cashier-order", "1", 100),
             entry("deposit", "cashier-order", "1", 50),
             entry("deposit", "cashier-network-order", "2", 30),
             entry("withdrawal", "remaining", "2", 5),
         }))
        shown.push_back(row.netAmount());
    EXPECT_THAT(shown, testing::ElementsAre(80, 50, 30, 5));
}

} // namespace
} // namespace vantrel::test
