/*
 * Pictures the order history with its filters and tabs, then one order's details with printing and
 * cancelling. Menus and dialogs are closed with Escape before the next step, since an open one
 * would take the following tap.
 */
#include "screenshots/walk.h"

#include "features/order_history/domain/orders_repository.h"
#include "shared/navigation/navigator.h"
#include "support/printing.h"

namespace vantrel::test {

TEST_P(Walk, OrdersHistory)
{
    office.addSampleDay();
    open();
    signInAs(sample::owner);
    rootNavigatorKey->pushNamed(Routes::orders);
    waitFor("ordersScreen");
    waitUntil([] { return !sl.get<order_history::OrdersRepository>().history().isLoading; });
    settle();
    shot("history-list");

    tap("historyDateField");
    shot("history-date-menu");
    tap("scopeOption_5");
    waitFor("dateRangePicker");
    shot("history-date-range");
    press(Qt::Key_Escape);
    settle();
    tap("historyPaymentField");
    shot("history-payment-menu");
    press(Qt::Key_Escape);
    settle();

    tap("tab_1");
    shot("history-dine-in");
    tap("tab_2");
    shot("history-pending");
    tap("tab_3");
    shot("history-sync");
    tap("tab_0");
    settle();

    const auto& orders = sl.get<order_history::OrdersRepository>().history().orders;
    QString wanted;
    // Looks for an order with a coupon or notes, so that the details have more to show. The loop
    // runs to the end, so the last match wins; without one the id stays empty.
    for (const auto& order : orders) {
        if (order.couponCode || order.notes)
            wanted = order.id;
    }
    // Two saved printers give the selection sheet something to choose from. They are locals, so
    // they last until the test ends.
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    // The same order sits in a different list widget on each form.
    if (onPhone())
        tapListRow("phoneOrderRows", wanted);
    else if (GetParam().form == "desktop")
        tapListRow("orderRows", wanted);
    else
        tapListRow("orderTiles", wanted);
    waitFor("orderDetailsScreen");
    settle();
    shot("order-details");
    tap(onPhone() ? "printButton" : "printOrder");
    waitFor("printerSelectSheet");
    shot("order-details-printers");
    press(Qt::Key_Escape);
    settle();
    tap("cancelOrder");
    shot("order-details-confirm");
    press(Qt::Key_Escape);
}

} // namespace vantrel::test
