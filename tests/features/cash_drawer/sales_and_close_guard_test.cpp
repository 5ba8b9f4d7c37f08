/*
 * Covers what ties sales to a drawer: attaching a sale when its event arrives, reloading the
 * drawer once queued sales are sent, and listing what stands in the way of closing. Sales enter as
 * events on the bus or as rows in the offline queue. The results are read from the office's
 * requests, the linker's count and the blockers found by the use case.
 */
#include "core/database/database_helper.h"
#include "features/cash_drawer/domain/cash_drawer_order_linker.h"
#include "features/cash_drawer/domain/drawer_close_blockers.h"
#include "features/cash_drawer/drawer_fixture.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::cash_drawer {
namespace {

class DrawerSales : public DrawerFixture {
protected:
    static sync::SyncRepository& queue() { return sl.get<sync::SyncRepository>(); }
    static DrawerCloseBlockers blockers() { return await(sl.get<CheckDrawerCloseBlockersUseCase>().call()); }

    // The id also serves as the idempotency key, so each id queued stands for a separate sale.
    static void queueSale(const QString& id)
    {
        await(queue().enqueuePendingOrder(
            {.idempotencyKey = id, .localId = id, .body = sample::cashSale(), .total = 14}));
    }
};

TEST_F(DrawerSales, AnOnlineSaleIsAttachedByHowItsMoneyCame)
{
    startWithDrawer();
    // The sales below exist only as events and the office does not know their ids, so a fixed
    // success answers the attach requests.
    office.failAlways(route::write, Fault::answer(200, {{"success", true}}));
    // Sales 1 and 2 are not attached: neither "NETWORK" nor "applepay" is accepted as "network",
    // which is matched exactly in sale 5. The payment method is more lenient, as " CASH " is
    // trimmed and compared without case. Sale 3 is by card but carries 12.5 in its third field,
    // which is enough to attach it as "menu".
    const OrderSaleRecorded sales[] = {
        {"1", "card", 0, "NETWORK"}, {"2", "card", 0, "applepay"}, {"3", "card", 12.5, {}},
        {"4", " CASH ", 0, {}},      {"5", "card", 0, "network"},
    };
    for (const auto& sale : sales)
        sl.get<AppEventBus>().emit(sale);

    ASSERT_EVENTUALLY(office.count(route::write) == 3);
    QStringList attached;
    for (const auto& request : office.requests(route::write))
        attached.append(json::encode(request.json.at("orders")));
    // Each sale has its own request, and the order in which they arrive is left open.
    EXPECT_THAT(attached,
                testing::UnorderedElementsAre(R"([{"id":"3","type":"menu"}])", R"([{"id":"4","type":"menu"}])",
                                              R"([{"id":"5","type":"menu-network"}])"));
}

TEST_F(DrawerSales, ASaleWithoutAnOpenDrawerOnlyReloadsTheDrawer)
{
    startWork();
    // The drawer is opened at the office behind the app's back; only the reload caused by the sale
    // can reveal it.
    office.openDrawer();
    sl.get<AppEventBus>().emit(OrderSaleRecorded{"1", "cash", 20, {}});

    ASSERT_EVENTUALLY(bloc().state().hasOpenDrawer());
    // The sale itself is not attached, although the reload has found an open drawer by then.
    EXPECT_EQ(office.count(route::write), 0);
}

TEST_F(DrawerSales, ADrainedQueueReloadsTheDrawerAndCountsTheOrdersLeftOver)
{
    startWithDrawer();
    sellWithoutDrawer();
    QList<int> published;
    const auto& linker = sl.get<CashDrawerOrderLinker>();
    const auto watch = linker.onUnassignedChanged().listen([&](int count) { published.append(count); });
    queueSale("a");
    queueSale("b");
    // Queueing alone asks for no orders, so the count published later comes from the drained
    // queue.
    EXPECT_EQ(office.count(route::orders), 0);

    await(queue().syncPendingOrders());
    // Two queued sales of 14 raise 500 to 528. The order sold without a drawer is not part of
    // that.
    ASSERT_EVENTUALLY(drawers().activeDrawer()->balance == 528 && !published.isEmpty());
    // Two sales were sent but the count is published once, after the whole queue.
    EXPECT_THAT(published, ElementsAre(1));
    EXPECT_EQ(linker.unassignedCount(), 1);
}

TEST_F(DrawerSales, QueuedSalesUnattachedOrdersAndUnpaidTablesBlockTheClose)
{
    startWithDrawer();
    EXPECT_EQ(blockers(), DrawerCloseBlockers{});

    queueSale("a");
    queueSale("b");
    // The status is written straight into the table to get a sale that needs review without
    // staging a rejected upload.
    await(sl.get<DatabaseHelper>().execute("UPDATE pending_orders SET status = 'needs_review' WHERE local_id = 'b'"));
    sellWithoutDrawer();
    office.call(sample::waiter, "POST", "/dashboard/cashier/make-order", sample::tableRound());

    const auto found = blockers();
    // Sale b counts twice, among the 2 unsynced and as the 1 stuck.
    EXPECT_EQ(found, (DrawerCloseBlockers{.unsynced = 2, .stuck = 1, .unassigned = 1, .unpaidTables = {{"1", "1"}}}));
    EXPECT_TRUE(found.isBlocked());
}

TEST_F(DrawerSales, LookUpsThatFailWarnAndDoNotBlock)
{
    startWithDrawer();
    office.failOnce(route::orders, Fault::error(500));
    EXPECT_EQ(blockers(), DrawerCloseBlockers{.ordersUnchecked = true});

    // An answer of 200 with a table that is not an object counts as a failed look-up and not as a
    // floor without unpaid tables.
    office.failOnce("GET /dashboard/floors",
                    Fault::answer(200, json::parse(QByteArray{R"({"floors": [{"tables": 5}]})"})));
    EXPECT_EQ(blockers(), DrawerCloseBlockers{.tablesUnchecked = true});

    office.stop();
    // Even with no server at all the cashier can close; a failed look-up only sets a flag.
    EXPECT_FALSE(blockers().isBlocked());
}

} // namespace
} // namespace vantrel::cash_drawer
