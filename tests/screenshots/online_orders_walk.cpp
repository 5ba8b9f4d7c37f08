/*
 * Pictures the online orders board from empty through new, selected and rejected orders to a
 * failed load.
 */
#include "screenshots/walk.h"

#include "support/online_driver.h"

namespace vantrel::test {

TEST_P(Walk, OnlineOrders)
{
    open();
    signInAs();
    online::openBoard();
    shot("online-orders-empty");

    office.addSampleDay();
    // The returned name is also the card's widget name, used below to wait for it and to reach its
    // buttons.
    const QString card = online::place(office, {.deliveryType = "receiving", .notes = "بدون بصل، والصلصة على الجانب"});
    tap("refresh");
    waitFor(card);
    online::showTab(0);
    shot("online-orders-new");
    tap(card + "/changePayment");
    shot("online-orders-payment");
    press(Qt::Key_Escape);
    tap("selectAll");
    shot("online-orders-selected");
    tap("rejectSelected");
    shot("online-orders-reject");
    press(Qt::Key_Escape);

    online::showTab(1);
    shot("online-orders-current");
    // Twelve rejected orders, 30 to 41 minutes old and placed without an announcement, fill the
    // cancelled tab.
    for (int i = 0; i < 12; ++i)
        online::place(office, {.status = "rejected", .minutesAgo = 30 + i, .announce = false});
    online::showTab(3);
    shot("online-orders-cancelled");

    // Set before the tab is opened, so that its first load already fails.
    office.failAlways("GET /dashboard/orders", Fault::error(500));
    online::showTab(2);
    shot("online-orders-failed");
}

} // namespace vantrel::test
