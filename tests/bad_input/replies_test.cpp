/*
 * Feeds damaged server answers to the till's session, menu, coupon, points, sale, drawer, order
 * and table calls, then checks the state those calls leave behind. The free functions are steps
 * that call a repository or the cart and look at the result; the tests pair a step with the route
 * whose answer is damaged, and some rows add a third entry that prepares data. Steps share one
 * session, cart and back office, so what a step leaves over can reach the next, and the order of
 * rows can matter. Success and failure are often both accepted; what must not happen is a mixture
 * of the two.
 */
#include "bad_input/bad_replies.h"
#include "features/branch_shifts/domain/branch_shifts_repository.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::test {
namespace {

void checkSession(Day&)
{
    // The result is not judged, because a damaged answer may still be readable. What counts is the
    // token saved on the device, which has to outlive a failed check.
    succeeds(session().checkAuth());
    EXPECT_TRUE(await(session().loadSavedSession()).hasToken) << "signed out by an answer that is no refusal";
}

void refreshMenu(Day&)
{
    auto& menu = sl.get<menu::MenuRepository>();
    const auto before = menu.products();
    // A failed fetch has to leave the list equal to the copy taken before it, so the till goes on
    // with the old menu.
    if (!succeeds(menu.fetchMenuSilently(sample::mainBranch)))
        EXPECT_TRUE(menu.products() == before);
    // Runs after success and failure alike. A product without a quantity counts as 0 and passes,
    // while a read quantity of -1 would fail.
    for (const menu::ProductEntity& product : menu.products())
        EXPECT_GE(product.availableQuantity().value_or(0), 0);
}

void sell(Day&)
{
    const checkout::CheckoutState outcome = Day::sellHummus();
    // Comparing two booleans with NE asks for exactly one of them: an outcome with both a success
    // and an error fails, and so does one with neither.
    EXPECT_NE(outcome.success.has_value(), outcome.error.has_value());
    // The cart empties if and only if the sale went through. A lost cart after an error fails
    // here, as does a full cart after a success.
    EXPECT_EQ(Day::cart().items().isEmpty(), outcome.success.has_value());
}

void replayQueuedSale(Day&)
{
    auto& queue = sl.get<sync::SyncRepository>();
    Day::queueSale("replayed");
    await(queue.syncPendingOrders());
    // A row that the sync took out of the queue matches nothing and passes. One that stayed needs
    // an error message or a booked order number to explain itself.
    for (const sync::PendingOrderInfo& row : queue.pendingOrders())
        EXPECT_TRUE(row.localId != "replayed" || row.errorMessage || row.bookedOrderNumber)
            << "still queued, without a reason";
    // Removed whatever the sync made of it, so that the next run of this step can queue the same
    // id without meeting the old row.
    await(queue.deletePendingOrder("replayed"));
}

// Callers empty the cart and add one item first. Both bounds are inclusive: totals of 0 and 115
// pass, while -1 or 116 would mean that a damaged answer bent the price.
void expectPayableCart()
{
    EXPECT_EQ(Day::cart().itemCount(), 1);
    EXPECT_THAT(Day::cart().total(), testing::AllOf(testing::Ge(0), testing::Le(115)));
}

void spendPoints(Day&)
{
    // Items left by an earlier step would break the count of 1 that is checked at the end.
    Day::cart().clearCart();
    Day::add(sample::grillPlatter);
    Day::findCustomer();
    // Nothing is tested between the calls, so the code is still sent for verification when the
    // request before it got a damaged answer.
    await(Day::cart().requestPointsOTP("SA"));
    await(Day::cart().verifyPointsOTP(sample::oneTimeCode));
    expectPayableCart();
}

void bookSale(Day& day)
{
    // Booked on the back office directly, past the till's own cart.
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale(sample::lambKebab));
}

/// One sale before the drawer opens, which stays unassigned, and one after.
void sellFromDrawer(Day& day)
{
    bookSale(day);
    day.office.openDrawer(sample::owner);
    bookSale(day);
    // The drawer was opened on the server behind the app's back; this load is what makes it known
    // to the app.
    await(drawer().loadActiveDrawer({.branchId = sample::mainBranch}));
}

void bookRound(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    // Fetched after the booking, since floors read earlier would not show the round.
    await(tables().fetchFloors(sample::mainBranch));
}

/// Whatever the till makes of a payment's answer, the next one finds the same bill.
void keepBillOpen(Day& day)
{
    const QString billRoute = "GET /dashboard/floors/*/tables/*/current-orders";
    await(tables().openTableSession(sample::groundFloor, sample::firstTable));
    // The true answer is read first, as an argument, and then pinned to the route with status 200.
    // From here on the bill comes from that stored copy and no longer from the live state.
    day.office.failAlways(billRoute, Fault::answer(200, realReplyTo(day.office, billRoute)));
}

void openBill(Day&)
{
    await(tables().openTableSession(sample::groundFloor, sample::firstTable));
    EXPECT_FALSE(tables().isBillLoading());
    // The value is dropped: the point is that a session can be built from whatever was read
    // without throwing.
    tables().currentSession();
}

TEST_F(BadReplies, ThatRefuseASaleKeepTheCart)
{
    forEach(allMutations({{"success", false}, {"error", "Refused"}}), [&](const QByteArray& body) {
        // The status stays 400 while the body changes, so a reason that cannot be read must not
        // turn the refusal into a sale.
        readWith({"POST /dashboard/cashier/make-order", sell}, jsonAnswer(400, body));
        EXPECT_EQ(cart().itemCount(), 1);
    });
}

TEST_F(BadReplies, OfTheSession)
{
    // A row names the route whose answer is damaged, the step to run and, where needed, a
    // preparation. The tax-info row uses its preparation to erase the tax number from the
    // restaurant that the back office holds.
    run({
        {"GET /dashboard/settings/restaurant", checkSession},
        {"GET /dashboard/settings/tax-info", checkSession,
         [](Day& day) { day.office.state().restaurant.erase("taxNumber"); }},
        {"GET /dashboard/apps", [](Day&) { succeeds(session().fetchApps("en")); }},
        // These come last: the token of a sample reply is one that the back office has forgotten.
        {"GET /dashboard/users/auth", checkSession},
        {"GET /dashboard/users/auth",
         [](Day&) {
             succeeds(session().refreshUser());
             EXPECT_TRUE(await(session().loadSavedSession()).hasToken) << "signed out by an answer that is no refusal";
         }},
        {"GET /dashboard/users/auth",
         [](Day&) {
             await(session().refreshTokenForRetry());
             EXPECT_TRUE(await(session().loadSavedSession()).hasToken) << "signed out by an answer that is no refusal";
         }},
        {"POST /dashboard/users/login", [](Day&) { succeeds(session().login(sample::owner, sample::password)); }},
    });
}

TEST_F(BadReplies, OfTheMenuAndTheBranches)
{
    // The rows for shifts and for the branch list expect nothing of the result; they ask that the
    // call ends without throwing.
    run({
        {"GET /dashboard/menu", refreshMenu},
        {"GET /dashboard/branches/shifts/current",
         [](Day&) { await(sl.get<branch_shifts::BranchShiftsRepository>().currentStatus(sample::mainBranch)); }},
        {"GET /dashboard/branches/list", [](Day&) { await(Day::branches().fetchBranches()); }},
    });
}

TEST_F(BadReplies, OfCouponsAndPoints)
{
    run({
        {"GET /dashboard/coupons", [](Day&) { await(Day::cart().fetchCoupons()); }},
        {"POST /dashboard/cashier/apply-coupon",
         [](Day&) {
             Day::cart().clearCart();
             Day::add(sample::grillPlatter);
             Day::applyCoupon();
             expectPayableCart();
         }},
        {"GET /dashboard/clients/find", spendPoints},
        {"POST /dashboard/cashier/acquire-points-usage", spendPoints},
        {"POST /dashboard/cashier/acquire-points-usage/verify", spendPoints},
        {"POST /dashboard/cashier/acquire-points-usage/resend",
         [](Day&) {
             Day::cart().clearCart();
             Day::add(sample::grillPlatter);
             Day::findCustomer();
             await(Day::cart().requestPointsOTP("SA"));
             // The code is requested first, so that there is one to send again. It is not verified
             // here, so the total is judged with the points still unconfirmed.
             await(Day::cart().resendPointsOTP());
             expectPayableCart();
         }},
    });
}

TEST_F(BadReplies, OfASale)
{
    // One route, two callers: a direct sale reports its failure in the outcome, a replayed one in
    // the queue's row.
    run({
        {"POST /dashboard/cashier/make-order", sell},
        {"POST /dashboard/cashier/make-order", replayQueuedSale},
    });
}

TEST_F(BadReplies, OfTheDrawer)
{
    // Runs once, ahead of the rows, so they share this drawer and its sales.
    sellFromDrawer(*this);
    run({
        {"GET /dashboard/cashier/cash-drawer/transactions",
         [](Day&) {
             // The page is joined to itself, so the joining code also meets damaged rows, with
             // each of them present twice.
             if (const auto page = await(drawer().loadTransactions(1)))
                 page->followedBy(*page);
         }},
        {"GET /dashboard/cashier/cash-drawer/list",
         [](Day&) { await(drawer().loadDrawers(cash_drawer::drawerApiDate(now().date()))); }},
        {"GET /dashboard/cashier/cash-drawer/available-orders", [](Day&) { await(drawer().loadAvailableOrders()); }},
        {"GET /dashboard/cashier/cash-drawer/available-users", [](Day&) { await(drawer().loadAvailableUsers()); }},
        {"POST /dashboard/cashier/cash-drawer/*/transactions",
         [](Day&) { await(drawer().addManualMovement({.amount = 5, .notes = "Change"})); }},
        {"GET /dashboard/cashier/cash-drawer",
         [](Day&) {
             await(drawer().loadActiveDrawer());
             drawer().canTakePayment(sample::mainBranch, "someone");
             // A damaged answer may leave no drawer, so it is tested before the start time is read
             // from it.
             if (drawer().activeDrawer())
                 drawer().activeDrawer()->startedAt();
         }},
    });
}

TEST_F(BadReplies, OfOrdersAndTables)
{
    run({
        {"GET /dashboard/cashier/orders",
         [](Day&) {
             await(history().fetchOrders());
             EXPECT_FALSE(history().history().isLoading);
         },
         bookSale},
        {"GET /dashboard/cashier/orders",
         [](Day&) {
             const order_history::OrdersExportResult saved = await(history().exportOrders());
             EXPECT_NE(saved.path.has_value(), saved.error.has_value());
             // A path is wrong only beside a failing answer; a damaged body under a good status
             // may still be saved.
             EXPECT_FALSE(saved.path && answerFails()) << "a failure saved as the spreadsheet";
         }},
        {"GET /dashboard/floors",
         [](Day&) {
             await(tables().fetchFloors(sample::mainBranch));
             EXPECT_LE(tables().occupiedCount(), tables().totalTablesCount());
         },
         bookRound},
        {"GET /dashboard/floors/*/tables/*/current-orders", openBill},
        {"POST /dashboard/cashier/grouped-orders/*/pay",
         [](Day& day) {
             openBill(day);
             // Calling value() without a bill throws, which is why this row needs keepBillOpen.
             // The bill's own total is then paid in full.
             const double total = tables().bill().value().grandTotal;
             await(tables().payCurrentTable({.total = total}, {.paymentType = "cash", .total = total}));
             EXPECT_FALSE(tables().isActing());
         },
         keepBillOpen},
        {"GET /dashboard/orders",
         [](Day&) {
             await(online().refresh());
             EXPECT_GE(online().board().newCount, 0);
         },
         [](Day& day) {
             day.office.placeOnlineOrder();
             online().showPage(online_orders::MenuOrdersTab::waiting);
             // The page's first load has to end before the step refreshes, or the two reads would
             // overlap.
             waitUntil([] { return !online().board().isLoading; }, "the board");
         }},
    });
}

} // namespace
} // namespace vantrel::test
