/*
 * Damages the answers to writes, and to a few reads, on the drawer, on orders, on tables and on
 * online orders, and checks that the app claims no more than the server granted. A step brings the
 * app to a known state, makes one call, and compares its result with answerFails(), the stored
 * state and, where money is involved, the number of announced sales or refunds. The rows in the
 * tests join a route to a step and often to a preparation that books or opens what the step acts
 * on. Many steps take the last order on the server, so the preparation has to run before them.
 */
#include "bad_input/bad_replies.h"
#include "features/tables/domain/table_stores.h"

namespace vantrel::test {
namespace {

// The drawer

void openDrawer(Day&)
{
    // Kept for the failure branch, where the drawer must be the same as before, whether there was
    // one or not.
    const auto before = drawer().activeDrawer();
    const bool opened = await(drawer().openDrawer(sample::mainBranch, 100));
    // A damaged answer with a good status may go either way. Just the pairing of a reported
    // success with a failing answer is ruled out.
    EXPECT_FALSE(opened && answerFails()) << "a failure taken for an open drawer";
    if (opened) {
        EXPECT_TRUE(drawer().hasActiveDrawer());
        // An error left from an earlier failed attempt has to be gone once the drawer is open.
        EXPECT_FALSE(drawer().lastError());
    } else {
        EXPECT_TRUE(drawer().activeDrawer() == before) << "a failed open changed the drawer";
        EXPECT_TRUE(drawer().lastError()) << "a failed open without a reason";
    }
}

// Shared by both ways to close. The caller passes whether the close was reported and the id it
// read beforehand, since a closed drawer can no longer be asked for it.
void expectClosedOrKept(bool closed, const QString& id)
{
    EXPECT_FALSE(closed && answerFails()) << "a failure taken for a close";
    if (closed) {
        EXPECT_FALSE(drawer().hasActiveDrawer());
        // The notes must be the text that both callers pass, so the literal here and theirs change
        // together.
        EXPECT_EQ(await(drawer().closeNotesFor(id)), "Counted");
    } else {
        EXPECT_TRUE(drawer().hasActiveDrawer()) << "a failed close lost the drawer";
        EXPECT_TRUE(drawer().lastError()) << "a failed close without a reason";
    }
}

void closeActiveDrawer(Day& day)
{
    // The next line reads through activeDrawer(), so a drawer must be open by then, even if an
    // earlier run closed it.
    holdOpenDrawer(day);
    const QString id = drawer().activeDrawer()->id;
    const auto closed = await(drawer().closeActiveDrawer("Counted", 480));
    // This call returns the closed drawer, not a plain flag, so its id and balance are checked too
    // before it is reduced to a yes or no.
    if (closed) {
        EXPECT_EQ(closed->id, id);
        EXPECT_EQ(closed->closingBalance, 480);
    }
    expectClosedOrKept(closed.has_value(), id);
}

void closeDrawerById(Day& day)
{
    holdOpenDrawer(day);
    const QString id = drawer().activeDrawer()->id;
    expectClosedOrKept(await(drawer().closeDrawerById(id, "Counted", 480)), id);
}

void attachSale(Day& day)
{
    const bool attached = await(drawer().attachOrderById(lastOrderId(day), "cashier"));
    EXPECT_FALSE(attached && answerFails()) << "a failure taken for an attached order";
    // Exactly one of the two has to hold: an attached order with an error beside it fails, and so
    // does a refusal without a reason.
    EXPECT_NE(attached, drawer().lastError().has_value());
}

// The tills' orders

void bookSale(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
}

void bookPaidBill(Day& day)
{
    bookRound(day);
    // Relies on the round just booked being the last order on the server; its groupId names the
    // bill to pay.
    const QString bill = json::required<QString>(day.office.state().orders.back(), "groupId");
    day.office.call(sample::owner, "POST", "/dashboard/cashier/grouped-orders/" + bill + "/pay",
                    {{"paymentData", {{"type", "cash"}, {"cashPaid", 500}}}});
    // Read after the payment, so that returnBill finds the paid bill in the history it looks
    // through.
    await(history().fetchOrders());
}

/// A record without an id reads with an empty one; either way the history stays as it was.
void readOrder(Day& day)
{
    const auto listed = history().history().orders;
    await(history().fetchOrderDetails(lastOrderId(day)));
    EXPECT_TRUE(history().history().orders == listed);
}

/// Cancels or returns the last order; a refund is announced at most once, and only for what the server ended.
void endOrder(Day& day, bool returned)
{
    const QString id = lastOrderId(day);
    std::optional<orders::OrderModel> ended;
    // The call is made inside the counted block, so refunds announced before or after it do not
    // enter the count.
    const int refunds = announced<OrderRefunded>([&] { ended = await(history().cancelOrder(id, returned)); });
    EXPECT_FALSE(ended && answerFails()) << "a failure taken for an ended order";
    // An upper limit, not an equality: an ended order may announce 0 or 1 refunds, a refused one
    // must announce 0.
    EXPECT_LE(refunds, ended ? 1 : 0);
    if (ended) {
        EXPECT_EQ(ended->id, id);
        EXPECT_EQ(ended->status, returned ? "returned" : "cancelled");
    }
}

void returnBill(Day& day)
{
    const Json& round = day.office.state().orders.back();
    // Both ids are copied out here because round refers into the server's own list, which the
    // return may change.
    const orders::OrderModel order{.id = json::required<QString>(round, "_id"),
                                   .groupId = json::required<QString>(round, "groupId")};
    bool returned = false;
    const int refunds = announced<OrderRefunded>([&] { returned = succeeds(history().returnTableBill(order)); });
    EXPECT_FALSE(returned && answerFails()) << "a failure taken for a returned bill";
    // Stricter than in endOrder: a returned bill announces exactly one refund, and a refused one
    // announces none.
    EXPECT_EQ(refunds, returned ? 1 : 0);
    // A bill can cover several orders, so they are matched by groupId and not by the one id. After
    // a success the loop checks nothing.
    for (const orders::OrderModel& listed : history().history().orders) {
        if (listed.groupId == order.groupId && !returned)
            EXPECT_NE(listed.status, "returned") << "returned, though the server did not say so";
    }
}

void moveOrder(Day& day)
{
    // Built from the id alone, so the step does not depend on the order being in the loaded
    // history.
    const orders::OrderModel order{.id = lastOrderId(day)};
    EXPECT_FALSE(await(history().updateBillProgress(order, "ready")) && answerFails());
}

// Tables

void openFirstTable(Day&)
{
    // The floors come first, then the session on one of their tables. The steps that act on the
    // current table depend on this session.
    await(tables().fetchFloors(sample::mainBranch));
    await(tables().openTableSession(sample::groundFloor, sample::firstTable));
}

/// The cached floors stand in for the server's until it answers.
void refreshBranchFloors(Day&)
{
    const tables::Floors cached = await(tables().loadCachedFloors(sample::mainBranch));
    succeeds(tables().fetchAndCacheFloors(sample::mainBranch));
    // Tied to the answer, not to the result of the fetch: a damaged body under a good status may
    // replace the cache, a failing answer may not.
    if (answerFails())
        EXPECT_TRUE(await(tables().loadCachedFloors(sample::mainBranch)) == cached) << "the cached floors were lost";
}

/// Any answer ends a free queued while the connection was down; only no answer keeps it.
void sendQueuedFree(Day&)
{
    auto& frees = sl.get<tables::PendingTableFrees>();
    // Put into the queue by hand, so no lost connection has to be staged. The single send that
    // follows must empty the queue, even when the answer is a failure.
    frees.add(sample::groundFloor, sample::firstTable);
    await(tables().sendPendingFrees());
    EXPECT_TRUE(frees.all().isEmpty());
}

void occupyTable(Day& day)
{
    openFirstTable(day);
    const bool done =
        await(tables().setTableOccupied(sample::mainBranch, sample::groundFloor, true, sample::firstTable));
    EXPECT_FALSE(done && answerFails());
    // Checked after success alone, when an error from an earlier action must not stay on show.
    if (done)
        EXPECT_FALSE(tables().actionError());
}

/// A round leaves the device once, whatever the answer.
void addRound(Day& day)
{
    openFirstTable(day);
    // Sent as a round for the open table, with the items of the same sample that books a round on
    // the server.
    const auto round = await(tables().addItemsToCurrentTable({.branchId = sample::mainBranch,
                                                              .floorId = sample::groundFloor,
                                                              .items = sample::tableRound()["items"],
                                                              .notes = "",
                                                              .tableId = sample::firstTable}));
    EXPECT_FALSE(round && answerFails());
    if (round)
        EXPECT_FALSE(tables().actionError());
}

void removeRound(Day& day)
{
    openFirstTable(day);
    // The order to remove is the last one on the server, which this row's preparation, bookRound,
    // has placed.
    const bool removed = await(tables().removeOrderFromCurrentTable(lastOrderId(day)));
    EXPECT_FALSE(removed && answerFails());
    if (removed)
        EXPECT_FALSE(tables().actionError());
}

// The online menu's orders

void placePaidOnlineOrder(Day& day)
{
    day.office.placeOnlineOrder({.paymentMethod = "applepay", .announce = false});
    // The page is chosen before the refresh, so that the board read next is the one with the
    // waiting order.
    online().showPage(online_orders::MenuOrdersTab::waiting);
    await(online().refresh());
}

void placeAcceptedOnlineOrder(Day& day)
{
    const Json placed = day.office.placeOnlineOrder({.announce = false});
    // Accepted on the server directly, past the app's own accept, so the step starts from an
    // accepted order without having tested the accepting.
    day.office.call(sample::owner, "PUT", "/dashboard/orders/" + json::required<QString>(placed, "_id") + "/update",
                    {{"status", "accepted"}});
    online().showPage(online_orders::MenuOrdersTab::current);
    await(online().refresh());
}

/// A paid order is a sale once, when the server has accepted it.
void acceptOnline(Day& day)
{
    online_orders::AnswerOutcome outcome;
    const int sales =
        announced<OrderSaleRecorded>([&] { outcome = await(online().acceptOrders({lastOnlineOrderId(day)})); });
    // One id goes in, so one result comes out: either done is 1 or failed is 1. A sum of 0 would
    // mean that the order was dropped without a word.
    EXPECT_EQ(outcome.done + outcome.failed, 1);
    // For a failing answer this demands failed == 1. For any other the value is compared with
    // itself, so both results pass.
    EXPECT_EQ(outcome.failed, answerFails() ? 1 : outcome.failed);
    EXPECT_LE(sales, outcome.done);
    // The text and the count must agree: an error without a failed order is wrong, and so is a
    // failed order without an error.
    EXPECT_EQ(outcome.error.isEmpty(), outcome.failed == 0);
}

void rejectOnline(Day& day)
{
    online_orders::AnswerOutcome outcome;
    const int refunds =
        announced<OrderRefunded>([&] { outcome = await(online().rejectOrders({lastOnlineOrderId(day)})); });
    EXPECT_EQ(outcome.done + outcome.failed, 1);
    EXPECT_EQ(outcome.failed, answerFails() ? 1 : outcome.failed);
    // A refund needs a rejected order behind it: with done at 0, one announced refund fails.
    EXPECT_LE(refunds, outcome.done);
}

void cancelOnline(Day& day)
{
    bool cancelled = false;
    const int refunds =
        announced<OrderRefunded>([&] { cancelled = await(online().cancelOrder(lastOnlineOrderId(day))); });
    EXPECT_FALSE(cancelled && answerFails());
    EXPECT_LE(refunds, cancelled ? 1 : 0);
}

void deliverOnline(Day& day)
{
    bool delivered = false;
    const int sales = announced<OrderSaleRecorded>(
        [&] { delivered = await(online().updateProgress(lastOnlineOrderId(day), "delivered")); });
    // A delivery may record a sale, but not when the server's answer was a failure or when the
    // change was not reported as made.
    EXPECT_FALSE(delivered && answerFails());
    EXPECT_LE(sales, delivered ? 1 : 0);
}

void switchOnlinePayment(Day& day)
{
    const auto failure = await(online().changePaymentMethod(lastOnlineOrderId(day), "network"));
    // The sense is reversed here: a filled result means failure. A failing answer with an empty
    // result is what this catches, and the next check asks for a text that is not blank.
    EXPECT_TRUE(failure || !answerFails());
    if (failure)
        EXPECT_FALSE(failure->isEmpty());
}

void readOnlineOrder(Day& day)
{
    // A copy of the whole board, so that a damaged record written into it by the read would show
    // up.
    const online_orders::MenuOrdersBoard before = online().board();
    await(online().fetchOrderDetails(lastOnlineOrderId(day)));
    EXPECT_TRUE(online().board() == before);
}

TEST_F(BadReplies, ToWhatIsWrittenToTheDrawer)
{
    run({
        // First, while the owner has no drawer open on the server.
        {"POST /dashboard/cashier/cash-drawer", openDrawer},
        {"POST /dashboard/cashier/cash-drawer/*/transactions", attachSale, bookUnassignedSale},
        {"POST /dashboard/cashier/cash-drawer/*/close", closeActiveDrawer, holdOpenDrawer},
        {"POST /dashboard/cashier/cash-drawer/*/close", closeDrawerById, holdOpenDrawer},
    });
}

TEST_F(BadReplies, ToWhatIsDoneWithAnOrder)
{
    // The cashier's update route serves both a return and a progress change. The preparation sets
    // them apart: a cash sale is returned, a table round is moved on.
    run({
        {"GET /dashboard/cashier/orders/*", readOrder, bookSale},
        {"POST /dashboard/cashier/orders/*/cancel", [](Day& day) { endOrder(day, false); }, bookRound},
        {"PUT /dashboard/cashier/orders/*/update", [](Day& day) { endOrder(day, true); }, bookSale},
        {"PUT /dashboard/cashier/orders/*/update", moveOrder, bookRound},
        {"PUT /dashboard/cashier/grouped-orders/*/return", returnBill, bookPaidBill},
    });
}

TEST_F(BadReplies, ToWhatIsDoneAtATable)
{
    // The steps for occupying and for adding open the table themselves and need no preparation.
    // Removing a round does, as there must be one to remove.
    run({
        {"GET /dashboard/floors", refreshBranchFloors},
        {"PUT /dashboard/floors/*/tables/*", occupyTable},
        {"PUT /dashboard/floors/*/tables/*", sendQueuedFree},
        {"POST /dashboard/cashier/make-order", addRound},
        {"POST /dashboard/cashier/orders/*/cancel", removeRound, bookRound},
    });
}

TEST_F(BadReplies, ToTheAnswersToOnlineOrders)
{
    // Accepting, rejecting and changing the payment share one route, so each gets a row with its
    // own preparation.
    run({
        {"PUT /dashboard/orders/*/update", acceptOnline, placePaidOnlineOrder},
        {"PUT /dashboard/orders/*/update", rejectOnline, placePaidOnlineOrder},
        {"PUT /dashboard/orders/*/update", switchOnlinePayment, placeOnlineOrder},
    });
}

TEST_F(BadReplies, ToWhatIsDoneWithAnOnlineOrder)
{
    run({
        {"PUT /dashboard/orders/*/update", deliverOnline, placeAcceptedOnlineOrder},
        {"POST /dashboard/orders/*/cancel", cancelOnline, placePaidOnlineOrder},
        {"GET /dashboard/orders/*", readOnlineOrder, placeOnlineOrder},
    });
}

} // namespace
} // namespace vantrel::test
