/*
 * Follows online orders from their arrival to acceptance, rejection, cancellation or delivery, on
 * the board and on the selling screen. Tests place orders in the office, act on the cards by
 * tapping, and compare what the screen says with the statuses and request counts that the office
 * holds. Faults are set up just before the action they should hit. Since actions finish later, a
 * test waits for a toast, a standing or a vanished card before it reads the office.
 */
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/online_orders/presentation/menu_orders_bloc.h"
#include "features/printer/domain/printer_failure_message.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/printing.h"

namespace vantrel::test {
namespace {

const QString updateRoute = "PUT /dashboard/orders/*/update";
const QString attachRoute = "POST /dashboard/cashier/cash-drawer/*/transactions";

class OnlineOrders : public Journey {
protected:
    void startAtTheBoard(QSize size = desktopWindow)
    {
        openWindow(size);
        signInAs();
        online::openBoard();
    }

    void startSelling()
    {
        // The drawer is opened before signing in, so the cashier lands on the selling screen and
        // not on the drawer's.
        office.openDrawer();
        openWindow();
        signInAs();
        waitForPage(Routes::pos);
        // Tests place orders right after this, so the connection has to be up first.
        ASSERT_EVENTUALLY(sl.get<WebSocketClient>().isConnected());
    }

    QString place(const back_office::OnlineOrder& order = {}) { return online::place(office, order); }

    QStringList statuses()
    {
        QStringList all;
        for (const Json& order : office.state().onlineOrders)
            all.append(*json::textOf(order.at("status")));
        return all;
    }

    static void waitForToast(const QString& text)
    {
        waitUntil([&] { return toastText().contains(text); }, "the toast " + text);
    }

    static void waitForStanding(const QString& card, const QString& key)
    {
        waitUntil([&] { return textOf(card + "/standing") == said(key); }, key);
    }
};

TEST_F(OnlineOrders, TheRailCountsAnOrderAndLeadsToIt)
{
    startSelling();
    const QString card = place();
    EXPECT_EQ(textOf("nav_menuOrders/badge"), "1");
    EXPECT_EQ(machine.speakers.count(Sounds::newOrder), 1);

    tap("nav_menuOrders");
    tap(card + "/accept");
    waitUntilGone(card);
    tap("back");
    waitForPage(Routes::pos);
    EXPECT_FALSE(find("nav_menuOrders/badge"));
}

TEST_F(OnlineOrders, TheSellingScreenTellsOfAnAutomaticAcceptanceAndOfAFailedPrint)
{
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    // These toggles flip the stored value, so the test relies on both settings starting off.
    await(sl.get<AppSettingsRepository>().toggleAutoAcceptMenuOrders());
    await(sl.get<AppSettingsRepository>().toggleAutoPrintOnAccept());
    startSelling();

    place();
    waitForToast(said("autoAcceptedToast"));
    receipts.awaitJob();
    kitchen.awaitJob();

    receipts.setMode(VirtualPrinter::Mode::refuse);
    place();
    // The first order gave the kitchen one job, so a second job shows that the refused receipt did
    // not hold back the next order's ticket.
    kitchen.awaitJob(2);
    skipPrinterPausesUntil(clock, [] { return toastText().contains(printer::PrintJobName::receipt); });
    EXPECT_FALSE(toastText().contains(printer::PrintJobName::kitchenTicket));
    // A failed print does not undo the acceptance: both orders stay accepted.
    EXPECT_EQ(statuses().count("accepted"), 2);
}

TEST_F(OnlineOrders, FromArrivalThroughEveryStageIntoTheDrawer)
{
    office.openDrawer();
    startAtTheBoard();
    EXPECT_TRUE(shows(said("menuOrdersNoNew")));

    // The tags in the notes must show as typed characters, not turn the text bold.
    const QString card = place({.paymentMethod = "network", .notes = "<b>No onions</b>"});
    waitFor(card);
    EXPECT_EQ(textOf("newCount"), "1");
    EXPECT_TRUE(shows("<b>No onions</b>"));
    clock.advance(2min);
    EXPECT_EQ(textOf(card + "/age"), "2m ago");

    tap(card + "/changePayment");
    tap("scopeOption_0");
    waitForToast(said("paymentMethodChanged"));
    EXPECT_EQ(textOf(card + "/payment"), "Cash");

    tap(card + "/accept");
    waitUntilGone(card);
    waitForToast(said("menuOrderAccepted"));
    online::showTab(1);
    for (const char* stage : {"preparing", "finished"}) {
        tap(card + "/advance");
        waitForStanding(card, stage);
        // The new standing alone is not enough: the next tap waits until no order is busy.
        ASSERT_EVENTUALLY(sl.get<online_orders::MenuOrdersBloc>().state().busyIds.isEmpty());
    }
    // The third step stays out of the loop because it delivers the order, which also records it in
    // the drawer and moves it to another tab.
    tap(card + "/advance");
    ASSERT_EVENTUALLY(office.count(attachRoute) == 1);
    EXPECT_THAT(office.lastRequest(attachRoute).body.toStdString(), testing::HasSubstr(R"("menu")"));

    online::showTab(2);
    waitForStanding(card, "delivered");
    EXPECT_FALSE(find(card + "/changePayment"));
}

TEST_F(OnlineOrders, APaidOrderNeedsAnOpenDrawerAndAnUnpaidOneDoesNot)
{
    const QString paid = place({.paymentMethod = "creditcard"});
    const QString unpaid = place();
    startAtTheBoard(phoneWindow);

    // No drawer is open in this test, so the paid order stops at the question and stays new.
    tap(paid + "/accept");
    waitForText(said("shiftRequiredTitle"));
    press(Qt::Key_Escape);
    tap(unpaid + "/accept");
    waitUntilGone(unpaid);
    EXPECT_EQ(statuses(), (QStringList{"new", "accepted"}));
}

TEST_F(OnlineOrders, ASelectionIsAnsweredOrderByOrderAndAFailureIsTold)
{
    const QStringList cards{place(), place(), place()};
    startAtTheBoard();

    // Only the first of the two updates fails, hence one done and one failed in the toast.
    office.failOnce(updateRoute, Fault::error(422, "The kitchen is closed"));
    tap(cards[0] + "/select");
    tap(cards[1] + "/select");
    tap("acceptSelected");
    waitForToast("1 done, 1 failed. The kitchen is closed");
    EXPECT_EQ(statuses().count("accepted"), 1);

    tap("selectAll");
    tap("rejectSelected");
    // Still the two updates from accepting: rejecting sends nothing until it is confirmed.
    EXPECT_EQ(office.count(updateRoute), 2);
    tap("dialogConfirm");
    waitForToast(said("menuOrdersRejected"));
    // Of three orders one was accepted, which leaves the failed one and the one never selected.
    EXPECT_EQ(statuses().count("rejected"), 2);
}

TEST_F(OnlineOrders, AnUnansweredOrRefusedActionSaysSoAndChangesNothing)
{
    const QString card = place({.status = "accepted"});
    startAtTheBoard();
    online::showTab(1);

    office.failOnce(updateRoute, Fault::close());
    tap(card + "/advance");
    waitForToast("لم يصل رد من الخادم");
    // This time the server answers, but without a message, so the toast falls back to the general
    // text.
    office.failOnce("POST /dashboard/orders/*/cancel", Fault::error(422));
    tap(card + "/cancelOrder");
    tap("dialogConfirm");
    waitForToast(said("actionFailed"));
    EXPECT_EQ(textOf(card + "/standing"), said("accepted"));

    // The fault was spent on the first try, so the same taps now go through.
    tap(card + "/cancelOrder");
    tap("dialogConfirm");
    waitUntilGone(card);
    EXPECT_EQ(statuses(), QStringList{"cancelled"});
}

TEST_F(OnlineOrders, EmptyingTheLastPageGoesBackAndAFailedReadIsNoEmptyTab)
{
    // Being five minutes older puts this order last of 13, alone on the second page; accepting it
    // leaves 12 on a single page.
    const QString oldest = place({.minutesAgo = 5});
    for (int i = 0; i < 12; ++i)
        place();
    startAtTheBoard();

    tap("nextPage");
    tap(oldest + "/accept");
    waitUntilGone("pagePosition");
    ASSERT_EVENTUALLY(sl.get<online_orders::MenuOrdersBloc>().state().orders.size() == 12);

    // Set only after the page has settled, because from here on each read of the orders fails.
    office.failAlways("GET /dashboard/orders", Fault::error(500));
    online::showTab(2);
    EXPECT_TRUE(shows(said("menuOrdersLoadFailed")));
    EXPECT_TRUE(shows(said("boardServerError")));
}

TEST_F(OnlineOrders, WithoutTheRightToChangeOrdersTheBoardOnlyShows)
{
    office.state().user(sample::cashier).permissionRoutes = Json::array();
    // With automatic acceptance on, a new order would be accepted unless the missing right
    // prevents it.
    await(sl.get<AppSettingsRepository>().toggleAutoAcceptMenuOrders());
    startAtTheBoard();

    const QString card = place();
    waitFor(card);
    for (const QString& control : QStringList{card + "/accept", card + "/reject", card + "/changePayment", "selectAll"})
        EXPECT_FALSE(find(control));
    // No order being busy shows that the zero updates below are not just an acceptance still under
    // way.
    EXPECT_TRUE(sl.get<online_orders::MenuOrdersBloc>().state().busyIds.isEmpty());
    EXPECT_EQ(office.count(updateRoute), 0);
}

} // namespace
} // namespace vantrel::test
