/*
 * Drives the order details screen against a test back office: refunds, cancellations, progress
 * steps and reprints. Most tests sell through the office directly, look the order up in the
 * history repository and push the screen on the root navigator. They then check what the widgets
 * say, what the office stored and which requests it counted. Those counts run on through a whole
 * test, so a later expectation includes the requests of its earlier steps.
 */
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/printing.h"

namespace vantrel::test {
namespace {

using orders::OrderModel;

const QString details = "GET /dashboard/cashier/orders/*";
const QString cancelRoute = "POST /dashboard/cashier/orders/*/cancel";
const QString updateRoute = "PUT /dashboard/cashier/orders/*/update";

class OrderDetails : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        office.openDrawer(sample::owner);
        openWindow();
        signInAs(sample::owner);
        waitForPage(Routes::pos);
    }

    /// The order as the history lists it.
    static OrderModel listed(const QString& id)
    {
        // Fetches on each call, so a sale made a moment ago is in the list. A table bill's id
        // matches through groupId and gives the first of its rounds. The order is returned by
        // value and keeps its old state when the history is fetched again.
        auto& history = sl.get<order_history::OrdersRepository>();
        await(history.fetchOrders());
        for (const OrderModel& order : history.history().orders) {
            if (order.id == id || order.groupId == id)
                return order;
        }
        throw std::logic_error("not listed: " + id.toStdString());
    }

    QString sell(const Json& body = sample::cashSale())
    {
        // Keeps two sales in a row from falling on the same instant.
        clock.advance(1s);
        const Json answer = office.call(sample::owner, "POST", "/dashboard/cashier/make-order", body).json();
        return QString::fromStdString(back_office::textAt(answer.at("order"), "_id"));
    }

    static void open(const OrderModel& order)
    {
        rootNavigatorKey->push(new order_history::OrderDetailsScreen(order));
        waitFor("orderDetailsScreen");
        settle();
    }

    static void confirm() { tap("dialogConfirm"); }

    static void waitForToast(const QString& text)
    {
        // The match is exact, so a toast with the same text left from an earlier step would end
        // the wait at once.
        waitUntil([&] { return toastText() == text; }, "the toast " + text);
    }

    Json stored(const QString& id) { return office.state().order(id.toStdString()); }
};

TEST_F(OrderDetails, APaidOrderIsRefundedAndAnUnpaidOneCancelled)
{
    const QString paid = sell();
    open(listed(paid));
    EXPECT_EQ(textOf("cancelOrder"), said("refundOrder"));
    tap("cancelOrder");
    EXPECT_EQ(textOf("dialogTitle"), said("refundOrder"));
    confirm();
    waitForToast(said("orderReturned"));
    // A paid order is not sent to the cancel route: it is refunded by an update that sets its
    // status.
    EXPECT_EQ(office.lastRequest(updateRoute).json, Json({{"status", "returned"}}));
    EXPECT_EQ(back_office::textAt(stored(paid), "status"), "returned");
    EXPECT_FALSE(find("cancelOrder"));
    EXPECT_FALSE(find("orderActions"));
    tap("back");

    const QString unpaid = sell();
    // The sample sale comes back paid, so the flag is turned in the office's own record. This must
    // happen before listed() reads the order, or the screen would open it as paid.
    office.state().order(unpaid.toStdString())["paid"] = false;
    open(listed(unpaid));
    tap("cancelOrder");
    tap("dialogCancel");
    EXPECT_EQ(office.count(cancelRoute), 0);
    tap("cancelOrder");
    confirm();
    waitForToast(said("orderCancelled"));
    EXPECT_EQ(office.count(cancelRoute), 1);
    EXPECT_EQ(back_office::textAt(stored(unpaid), "status"), "cancelled");
}

TEST_F(OrderDetails, ARefusalIsExplainedByTheOrderReadAgain)
{
    // Listed before the clock moves, so this model still looks cancellable. Ten minutes then pass
    // against a window of five.
    const OrderModel opened = listed(sell());
    clock.advance(10min);
    office.call(sample::owner, "POST", "/control/cancel-window", {{"minutes", 5}});

    // Its own read closes the window at once.
    open(opened);
    waitUntil([] { return !find("cancelOrder"); }, "the cancel button to go");
    tap("back");

    // Without that read the server's refusal is explained by the read that follows it.
    office.failOnce(details, Fault::error(500));
    open(opened);
    // The first read belongs to the screen opened above, the second to this one. Tapping earlier
    // could let the one-time fault hit the read that follows the refusal instead.
    waitUntil([&] { return office.count(details) == 2; }, "the failed read");
    tap("cancelOrder");
    confirm();
    waitForToast(said("orderCancelWindowClosed"));
    EXPECT_EQ(office.count(updateRoute), 1);
    EXPECT_FALSE(find("cancelOrder"));

    // A null number of minutes lifts the window. The update is refused once, and both reads fail,
    // the one on opening and the one after the refusal. With nothing to explain the refusal, the
    // general error shows and the button stays.
    office.call(sample::owner, "POST", "/control/cancel-window", {{"minutes", nullptr}});
    office.failOnce(updateRoute, Fault::error(422));
    office.failOnce(details, Fault::error(500));
    office.failOnce(details, Fault::error(500));
    tap("back");
    open(opened);
    // Two reads on opening, one after the first refusal, and now this one make four.
    waitUntil([&] { return office.count(details) == 4; }, "the failed read");
    tap("cancelOrder");
    confirm();
    waitForToast(said("error"));
    EXPECT_TRUE(find("cancelOrder"));
}

TEST_F(OrderDetails, ARereadThatAnswersAfterTheActionChangesNothingItDid)
{
    const QString id = sell();
    const OrderModel order = listed(id);
    // The read is taken before the refund but its answer is held until release(), so it arrives
    // late with the order's old state.
    office.failOnce(details, Fault::commitThenHang());
    open(order);
    tap("cancelOrder");
    confirm();
    waitForToast(said("orderReturned"));

    office.release();
    waitUntil([&] { return office.count(details) == 1; }, "the re-read");
    // Lets the late answer reach the screen; without it the checks could pass before there was
    // anything to undo them.
    settle();
    EXPECT_FALSE(find("cancelOrder"));
    EXPECT_TRUE(shows(said("returned")));
    EXPECT_EQ(sl.get<order_history::AnsweredOrders>().applied(order).status, "returned");
}

TEST_F(OrderDetails, ADeliveredOnlineOrderBecomesPaidAndRefundable)
{
    online::place(office, {.paymentMethod = "cash-on-delivery", .status = "accepted"});
    const Json placed = office.state().onlineOrders.back();
    const OrderModel order = OrderModel::fromJson(placed);
    open(order);
    // An online order is not read through the cashier's route, and its update below goes to a
    // different one too.
    EXPECT_EQ(office.count(details), 0);
    EXPECT_TRUE(find("paymentSwitcher"));

    tap("orderActions");
    tap("orderAction_delivered");
    waitForToast(said("success"));
    EXPECT_EQ(office.lastRequest("PUT /dashboard/orders/*/update").json, Json({{"progress", "delivered"}}));
    // The request carried only the progress; the payment follows from delivering a
    // cash-on-delivery order.
    EXPECT_TRUE(shows(said("paid")));
    EXPECT_FALSE(find("paymentSwitcher"));
    tap("orderActions");
    EXPECT_EQ(textOf("orderAction_cancel"), said("refundOrder"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(sl.get<order_history::AnsweredOrders>().applied(order).paid);
}

TEST_F(OrderDetails, ATableBillIsSteppedRoundByRoundAndReturnedWhole)
{
    for (int round = 0; round < 3; ++round) {
        clock.advance(1s);
        office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    }
    const QString billId = QString::fromStdString(back_office::textAt(office.state().orders.back(), "groupId"));
    open(listed(billId));
    tap("orderActions");
    tap("orderAction_preparing");
    waitForToast(said("success"));
    // One tap on the bill sends one update for each of its three rounds.
    EXPECT_EQ(office.count(updateRoute), 3);

    tap("cancelOrder");
    // An unpaid bill is turned away before any dialog or request.
    waitForToast(said("tableBillCancelOnTable"));
    EXPECT_EQ(office.count("PUT /dashboard/cashier/grouped-orders/*/return"), 0);
    tap("back");

    office.call(sample::owner, "POST", "/dashboard/cashier/grouped-orders/" + billId + "/pay",
                {{"paymentData", {{"type", "cash"}, {"cashPaid", 500}}}});
    // Listed again, because the model opened before was read while the bill was unpaid.
    open(listed(billId));
    tap("cancelOrder");
    EXPECT_EQ(textOf("dialogTitle"), said("returnTableBill"));
    confirm();
    waitForToast(said("tableBillReturned"));
    EXPECT_EQ(office.count("PUT /dashboard/cashier/grouped-orders/*/return"), 1);
}

TEST_F(OrderDetails, AReprintAsksWhichPrintersAndQueuesNothing)
{
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    open(listed(sell()));
    tap("printOrder");
    waitFor("printerSelectSheet");
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(receipts.jobs().size(), 0);

    tap("printOrder");
    tap("printAll");
    // A reprint must not open the cash drawer.
    EXPECT_EQ(receipts.awaitJob().drawerPulses, 0);
    kitchen.awaitJob();
    waitForToast("Printed successfully");

    kitchen.setMode(VirtualPrinter::Mode::refuse);
    tap("printButton");
    tap("printKitchen");
    // The clock is driven through the printer's pauses until the failure shows.
    skipPrinterPausesUntil(clock, [] { return toastText() == "Print failed"; });
    // Still the one job from before: a kitchen reprint leaves the receipt printer alone.
    EXPECT_EQ(receipts.jobs().size(), 1);
}

} // namespace
} // namespace vantrel::test
