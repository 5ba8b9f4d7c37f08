/*
 * Parks, recalls and merges carts and checks what the held orders keep in memory and in the
 * preferences. A recalled order stays in the list and is remembered by its id, so that parking
 * again replaces it instead of adding another. A cart for a table that already has a tab is merged
 * into that tab. Several tests restart the app to check what is read back from storage.
 */
#include "cart_fixture.h"

#include "platform/preferences.h"

namespace vantrel::cart {
namespace {

using namespace test;

constexpr auto ordersKey = "held_orders_v1";

// Adds helpers for seating the cart at a table and for reading or replacing the stored list of
// orders.
class HeldOrdersTest : public CartFixture {
protected:
    static void seatAtTable()
    {
        cart().setOrderType("internal");
        cart().setDineIn(sample::groundFloor, sample::firstTable);
    }

    // Dereferences the stored value directly, so an order must have been saved before.
    static Json storedOrders() { return json::parse(*sl.get<Preferences>().getString(ordersKey)); }

    void restartWith(const QString& stored)
    {
        // Stored before the restart, because the new run reads its orders from there.
        await(sl.get<Preferences>().setString(ordersKey, stored));
        restart();
    }
};

TEST_F(HeldOrdersTest, ARecalledOrderIsParkedAgainUnderItsNumber)
{
    add(sample::hummus);
    const HeldOrder first = park();
    add(sample::water);
    EXPECT_EQ(park().title(), "طلب معلّق");

    parking().recall(first);
    EXPECT_EQ(held().orders().size(), 2);
    add(sample::water);
    clock.advance(5min);
    const HeldOrder again = park();

    // The recalled order is replaced, so there are still two. It keeps number 1 but gets a new id
    // and a new creation time, and its total is hummus at 14 plus water at 2.
    EXPECT_EQ(held().orders().size(), 2);
    EXPECT_EQ(held().orders().first(), again);
    EXPECT_EQ(again.number, 1);
    EXPECT_EQ(again.total, 16);
    EXPECT_EQ(again.createdAt, now());
    EXPECT_FALSE(held().findById(first.id));
    EXPECT_FALSE(held().recalledId());
}

TEST_F(HeldOrdersTest, ACartJoinsItsTablesTabAndTheTabKeepsItsCustomer)
{
    add(sample::hummus, 2);
    findCustomer();
    seatAtTable();
    const HeldOrder tab = park("5");
    clock.advance(5min);
    add(sample::water);
    // Seated at the same table but parked without a table number and without a customer; the title
    // and the customer checked below come from the tab.
    seatAtTable();
    const HeldOrder merged = park();

    EXPECT_EQ(held().orders().size(), 1);
    EXPECT_EQ(merged.title(), "طاولة 5");
    EXPECT_EQ(merged.items.first(), tab.items.first());
    // Unlike an order that is recalled and parked again, a merged tab keeps its creation time. The
    // total is two hummus at 14 and one water at 2.
    EXPECT_EQ(std::tie(merged.number, merged.createdAt), std::tie(tab.number, tab.createdAt));
    EXPECT_EQ(merged.total, 30);
    EXPECT_EQ(merged.itemCount, 3);

    parking().recall(merged);
    EXPECT_EQ(cart().captureHeldDetails(), tab.details);
    EXPECT_TRUE(data().customerFound);

    // The tab is also the recalled order, so cancelling it clears the cart as well.
    EXPECT_TRUE(parking().cancelTableTab(sample::firstTable));
    EXPECT_EQ(cart().itemCount(), 0);
    EXPECT_FALSE(held().tableHasTabOnDevice(sample::firstTable));
}

TEST_F(HeldOrdersTest, ASignOutLeavesTheRecalledOrderParked)
{
    add(sample::hummus);
    parking().recall(park());
    signOut();

    signIn();
    add(sample::water);
    // Number 2 shows that signing out forgot the recall; otherwise this cart would have replaced
    // order 1.
    EXPECT_EQ(park().number, 2);
    EXPECT_EQ(held().orders().size(), 2);
}

TEST_F(HeldOrdersTest, ARestartKeepsEverythingButTheConsentToSpendPoints)
{
    cart().addItem({product(sample::shawarma), 2, {}, {0}, "no pickles"});
    verifyPoints();
    const HeldOrder parked = park();
    parking().recall(parked);
    EXPECT_GT(cart().pointsDiscountAmount(), 0);
    // The token is kept out of storage, so after a restart the discount is 0 until the points are
    // confirmed again, although the customer is still known.
    EXPECT_FALSE(json::encode(storedOrders()).contains(*parked.details.pointsToken));

    restart();
    await(repository().fetchMenu({}));
    ASSERT_EQ(held().orders().size(), 1);
    EXPECT_EQ(held().orders().first().toJson(), parked.toJson());
    parking().recall(held().orders().first());
    EXPECT_EQ(cart().pointsDiscountAmount(), 0);
    EXPECT_TRUE(data().customerFound);
    EXPECT_TRUE(cart().items().first().product.deliveryAppPrices);
}

TEST_F(HeldOrdersTest, AnUnreadableEntryCostsNeitherTheOthersNorTheNumbering)
{
    for (int count = 0; count < 4; ++count) {
        add(sample::water);
        park();
    }
    Json stored = storedOrders();
    // The list is stored newest first, so entries 0 and 2 are orders 4 and 2. Orders 3 and 1
    // remain, which puts number 1 at index 1.
    stored[0]["createdAt"] = "yesterday";
    stored[2]["items"][0]["quantity"] = "two";
    restartWith(json::encode(stored));
    ASSERT_EQ(held().orders().size(), 2);
    EXPECT_EQ(held().orders()[1].number, 1);

    for (const char* damaged : {"{not json", ""}) {
        restartWith(damaged);
        EXPECT_TRUE(held().orders().isEmpty());
    }
    // Numbering goes on at 5 although no order could be read, so it does not depend on the list
    // alone.
    EXPECT_EQ(held().add({.id = held().newId(), .createdAt = now()}, false).number, 5);
}

TEST_F(HeldOrdersTest, OrdersOfAnOlderVersionAreNumberedOldestFirst)
{
    const QString rest = R"("items": [], "total": 5, "itemCount": 0, "createdAt": "2026-03-01T10:00:00.123456")";
    // All three share one creation time, so their place in the list decides: the last entry is the
    // oldest. Numbers go on after the highest one, 7, giving 8 to "old" and 9 to "new".
    restartWith(QString{R"([{"id": "new", "customerName": " Sara ", "kitchenSent": {"a": 2.9, "b": "x"}, %1},
                            {"id": "numbered", "number": 7, %1}, {"id": "old", %1}])"}
                    .arg(rest));

    const HeldOrder newest = held().orders().first();
    EXPECT_EQ(newest.title(), "Sara");
    EXPECT_EQ(newest.details, HeldCartDetails{.customerName = " Sara "});
    // A fractional count is cut to 2, and one that is not a number is left out without losing the
    // order.
    EXPECT_EQ(newest.kitchenSent, (KitchenSent{{"a", 2}}));
    EXPECT_EQ(storedOrders()[0]["number"], 9);
    EXPECT_EQ(storedOrders()[2]["number"], 8);
}

} // namespace
} // namespace vantrel::cart
