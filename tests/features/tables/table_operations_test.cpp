/*
 * Drives the table actions as a cashier meets them: dialogs, toasts and notices in a real window,
 * with a test server behind them. Each action returns a task that the test starts, answers through
 * the dialog and then awaits. Results are checked on both sides, in the text on screen and in the
 * server's own state or request counts. The last test follows a parked tab into the cart and an
 * offline table into the next checkout.
 */
#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/menu/domain/menu_repository.h"
#include "features/tables/domain/tables_repository.h"
#include "features/tables/presentation/table_operations.h"
#include "support/journey.h"

namespace vantrel::tables {
namespace {

using namespace test;

const QString putTable = "PUT /dashboard/floors/*/tables/*";
const QString cancelOrder = "POST /dashboard/cashier/orders/*/cancel";
constexpr auto& ground = sample::groundFloor;
constexpr char third[] = "table-1-3";

class Operations : public Journey {
protected:
    // The window and the sign-in come first, then the floors are read, so that the tests start
    // with tables loaded.
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        signInAs(sample::cashier);
        await(tables().fetchFloors(sample::mainBranch));
    }

    static TablesRepository& tables() { return sl.get<TablesRepository>(); }
    static TableOperations& operations() { return sl.get<TableOperations>(); }

    // The rounds are booked at the server directly, past the till, which learns of them through
    // the fetch that follows.
    void seatRounds(int rounds, const char* tableId = third)
    {
        for (int round = 0; round < rounds; ++round)
            office.call(sample::cashier, "POST", "/dashboard/cashier/make-order",
                        sample::tableRound(sample::hummus, 1, tableId));
        await(tables().fetchFloors(sample::mainBranch));
    }

    // The flag is the state the table is in now, not the one wanted: toggle(false) occupies it and
    // toggle(true) asks to free it.
    Task<bool> toggle(bool occupied)
    {
        return operations().toggleTableOccupancy(&window(), ground, third, "3", occupied);
    }
    Task<> cancelAll() { return operations().confirmCancelTableOrders(&window(), ground, third, "3"); }
    bool occupiedOnServer() { return office.state().table(third).occupied; }
};

TEST_F(Operations, OccupyingAsksNothingAndFreeingAsksFirst)
{
    EXPECT_TRUE(await(toggle(false)));
    EXPECT_EQ(toastText(), "Table 3 occupied");
    EXPECT_TRUE(occupiedOnServer());

    // The task is kept and not awaited yet, because it can finish only after the dialog has been
    // answered.
    auto declined = toggle(true);
    EXPECT_EQ(textOf("appDialog/dialogTitle"), "Free table 3?");
    tap("dialogCancel");
    EXPECT_FALSE(await(std::move(declined)));
    EXPECT_TRUE(occupiedOnServer());

    auto freeing = toggle(true);
    tap("dialogConfirm");
    EXPECT_TRUE(await(std::move(freeing)));
    EXPECT_EQ(toastText(), "Table 3 freed");
    EXPECT_FALSE(occupiedOnServer());
}

TEST_F(Operations, AFreeWithoutAConnectionIsKeptHereAndOneWithABillIsRefused)
{
    // Taken on the server but without any order, which is the case where a free may wait for the
    // connection.
    office.state().table(third).occupied = true;
    await(tables().fetchFloors(sample::mainBranch));
    setOnline(false);
    auto freeing = toggle(true);
    tap("dialogConfirm");
    EXPECT_TRUE(await(std::move(freeing)));
    EXPECT_EQ(toastText(), "Table 3 freed — sent once the connection is back");
    EXPECT_EQ(office.count(putTable), 0);

    // The round has to be booked online. The refusal that follows then rests on the floors the
    // till read before the connection went.
    setOnline(true);
    seatRounds(1);
    setOnline(false);
    auto refused = toggle(true);
    tap("dialogConfirm");
    EXPECT_FALSE(await(std::move(refused)));
    EXPECT_EQ(toastText(), "الطاولة بها طلبات غير مدفوعة");
}

TEST_F(Operations, CancellingAllReportsWhatFailedAndKeepsTheTableTaken)
{
    seatRounds(4);
    // One of the four cancellations fails, which gives 3 and 1 in the toast. Holding the reading
    // of the orders keeps the action under way long enough to see its progress notice.
    office.failOnce(cancelOrder, Fault::error(500));
    office.failOnce("GET /dashboard/floors/*/tables/*/current-orders", Fault::hang());
    auto cancelling = cancelAll();
    EXPECT_EQ(textOf("appDialog/dialogNote"), "The table is freed once its orders are cancelled.");
    tap("dialogConfirm");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_EQ(textOf("bottomNotice/bottomNoticeMessage"), "Cancelling orders...");
    office.release();
    await(std::move(cancelling));

    EXPECT_EQ(toastText(), "3 cancelled, 1 failed. Try again.");
    EXPECT_TRUE(occupiedOnServer());
    clock.advance(300ms);
    EXPECT_EQ(find("bottomNotice"), nullptr);

    // The three cancelled orders are gone from the server, so the second attempt finds just the
    // one that failed.
    auto again = cancelAll();
    tap("dialogConfirm");
    await(std::move(again));
    EXPECT_EQ(toastText(), "1 orders cancelled successfully");
}

TEST_F(Operations, ATabParkedHereIsDroppedWithoutAskingTheServer)
{
    // The tab exists on this device alone, so dropping it needs no cancel request.
    sl.get<cart::HeldOrdersRepository>().add({.id = "1", .details = {.dineInTableId = third}}, false);
    settle();
    auto cancelling = cancelAll();
    tap("dialogConfirm");
    await(std::move(cancelling));
    EXPECT_EQ(toastText(), "The table's order was cancelled");
    EXPECT_EQ(office.count(cancelOrder), 0);
    EXPECT_FALSE(sl.get<cart::HeldOrdersRepository>().tableHasTabOnDevice(QString{third}));

    auto nothing = cancelAll();
    tap("dialogConfirm");
    await(std::move(nothing));
    EXPECT_EQ(toastText(), "No orders on this table");
}

TEST_F(Operations, AParkedTabIsRecalledIntoAnEmptyCartAndAnOfflineTableGoesToTheNextCheckout)
{
    await(sl.get<menu::MenuRepository>().fetchMenu(sample::mainBranch));
    const auto& products = sl.get<menu::MenuRepository>().products();
    const auto hummus = std::ranges::find(products, QString{sample::hummus}, &menu::ProductEntity::id);
    ASSERT_NE(hummus, products.end());
    // An item already in the cart blocks the recall, as the tab would otherwise be mixed into
    // another order.
    sl.get<cart::CartRepository>().addItem({.product = *hummus});
    auto& held = sl.get<cart::HeldOrdersRepository>();
    held.add({.id = "tab-1",
              .items = {cart::CartItemEntity{.product = *hummus, .quantity = 2}},
              .details = {.orderType = "internal", .dineInFloorId = ground, .dineInTableId = third}},
             false);
    settle();
    EXPECT_FALSE(operations().openTable(&window(), ground, third, "3"));
    EXPECT_EQ(toastText(), said("cartBusyForTable"));
    EXPECT_EQ(held.recalledId(), std::nullopt);

    sl.get<cart::CartRepository>().clearCart();
    // False means that no bill screen is to open: the tab went into the cart instead, with its
    // quantity of 2.
    EXPECT_FALSE(operations().openTable(&window(), ground, third, "3"));
    EXPECT_EQ(toastText(), "The order of table 3 is in the cart");
    EXPECT_EQ(held.recalledId(), "tab-1");
    EXPECT_EQ(sl.get<cart::CartRepository>().itemCount(), 2);
    EXPECT_FALSE(operations().openTable(&window(), ground, third, "3")) << "the cart holds that tab already";

    EXPECT_TRUE(operations().openTable(&window(), ground, "table-1-4", "4")) << "online, the bill screen opens";
    setOnline(false);
    EXPECT_FALSE(operations().openTable(&window(), ground, "table-1-4", "4"));
    EXPECT_FALSE(operations().openTable(&window(), ground, "table-1-5", "5"));
    EXPECT_EQ(toastText(), "No connection: the next order goes to table 5");
    ASSERT_TRUE(checkout::pendingCheckoutTable);
    EXPECT_EQ(checkout::pendingCheckoutTable->tableId, "table-1-5") << "only the latest table is kept";
    // This variable is not part of the fixture, so the test clears it to keep the table out of
    // later checkouts.
    checkout::pendingCheckoutTable.reset();
}

} // namespace
} // namespace vantrel::tables
