/*
 * Checks the cart's arithmetic and its rules through the repository, without a window: totals,
 * merging of lines, what survives clearing and sign-out, and how lines follow a changed menu. A
 * few tests go through the bloc instead, since the payment lock is set there and not in the
 * repository. Server calls matter here only for the coupon and for a cart that is destroyed while
 * it waits for a reply.
 */
#include "cart_fixture.h"

#include "core/settings/app_settings_repository.h"
#include "features/cart/presentation/cart_bloc.h"

namespace vantrel::cart {
namespace {

using namespace test;
using CartTest = CartFixture;

TEST_F(CartTest, APlatformHasItsOwnPricesAndTakesNoCoupon)
{
    DeliveryApps::setListed({{.key = "keeta", .offered = true, .markup = 10}});
    const auto shawarma = product(sample::shawarma);
    // There must be one list of picks for each option group, so the list is sized from the menu
    // and just the first group gets a pick.
    QList<QList<int>> options(shawarma.optionGroups.size());
    options[0] = {0};
    cart().addItem({.product = shawarma, .selectedOptions = options});
    EXPECT_DOUBLE_EQ(cart().total(), 22);
    applyCoupon();
    EXPECT_DOUBLE_EQ(cart().couponDiscount(), 2.2);

    cart().setPaymentType("keeta");
    EXPECT_DOUBLE_EQ(cart().total(), 27.2);
    // A platform order gets no discount, but the coupon's data stays in the cart.
    EXPECT_EQ(cart().couponDiscount(), 0);
    EXPECT_TRUE(data().couponData);
}

TEST_F(CartTest, Totals)
{
    struct Case {
        double price, coupon, points;
        const char *orderType, *paymentType;
        double pointsDiscount, total;
    };
    // 20 points × 1.25 are worth 25, so 100 - 30 - 25 = 45. Dining in adds the fee of 5, except
    // with pay-later. 72 points would be worth 90, but are cut to the 70 that the coupon leaves; a
    // coupon above the price leaves nothing for them. A platform takes neither discount. Without
    // the fee 10.004 stays as it is, and with it 15.004 is rounded to 15.
    const Case cases[] = {
        {100, 30, 20, "pickup", "cash", 25, 45},        {100, 30, 20, "internal", "cash", 25, 50},
        {100, 30, 20, "internal", "pay-later", 25, 45}, {100, 30, 72, "pickup", "cash", 70, 0},
        {100, 120, 20, "pickup", "cash", 0, 0},         {100, 30, 20, "pickup", "delivery-app", 0, 100},
        {10.004, 0, 0, "pickup", "card", 0, 10.004},    {10.004, 0, 0, "internal", "card", 0, 15},
    };
    for (const Case& each : cases) {
        // Restoring a held cart sets the coupon and verified points directly, so each case needs
        // no server and can use amounts that the sample data does not have.
        cart().restoreHeld({{.product = {.id = "special", .price = each.price}}}, {.customerPointsValue = each.points,
                                                                                   .pointsTaxMultiplier = 1.25,
                                                                                   .usePoints = true,
                                                                                   .pointsVerified = true,
                                                                                   .pointsToken = "token",
                                                                                   .couponDiscount = each.coupon,
                                                                                   .orderType = each.orderType});
        cart().setPaymentType(each.paymentType);
        cart().setDineInServiceFee(5);
        // The pointer difference prints the index of the case that failed.
        EXPECT_DOUBLE_EQ(cart().pointsDiscountAmount(), each.pointsDiscount) << &each - cases;
        EXPECT_DOUBLE_EQ(cart().total(), each.total) << &each - cases;
    }
}

TEST_F(CartTest, LinesMergeChangeAndGo)
{
    cart().addItem({.product = product(sample::hummus), .notes = " x"});
    add(sample::water);
    // This merges with the first line, as notes are compared without their outer spaces; the
    // quantity becomes 3 and the first line's note stays as typed.
    cart().addItem({.product = product(sample::hummus), .quantity = 2, .notes = "x "});
    // A quantity of 0, an index past the end and a negative index are all ignored, so the two
    // lines come out unchanged.
    add(sample::lambKebab, 0);
    cart().updateQuantity(2, 9);
    cart().removeItem(-1);
    EXPECT_EQ(json::encode(cart().toOrderItems()),
              R"([{"productId":"hummus","quantity":3,"options":[],"addons":[],"notes":" x"},)"
              R"({"productId":"water","quantity":1,"options":[],"addons":[]}])");

    // Setting the quantity to 0 removes the line, which leaves the one water.
    cart().updateQuantity(0, 0);
    EXPECT_EQ(cart().itemCount(), 1);
}

TEST_F(CartTest, ClearingStartsANewSaleOfTheSameKind)
{
    add(sample::hummus);
    cart().setOrderType("internal");
    cart().setDineIn("floor", "table");
    cart().setPaymentType("card");
    // The key must stay the same for one sale, so that a repeated request can be recognised, and
    // must change for the next one.
    const QString key = cart().idempotencyKey();
    EXPECT_EQ(cart().idempotencyKey(), key);

    cart().clearCart();
    EXPECT_NE(cart().idempotencyKey(), key);
    // The table and floor belong to the finished sale and go; the order type and payment type are
    // kept for the next customer.
    EXPECT_EQ(cart().captureHeldDetails(), HeldCartDetails{.orderType = "internal"});
    EXPECT_EQ(data().paymentType, "card");

    cart().setPaymentType("jahez");
    add(sample::hummus);
    // Signing out goes further than clearing: the payment type returns to cash as well.
    signOut();
    EXPECT_EQ(cart().itemCount(), 0);
    EXPECT_EQ(data().paymentType, "cash");
}

TEST_F(CartTest, LinesFollowTheMenuAndOnlyANewPriceCostsACouponRequest)
{
    add(sample::hummus);
    applyCoupon();
    // The name is changed on the server and reaches the line with the next menu; as the price is
    // the same, the coupon need not be priced again.
    office.state().product(sample::hummus)["nameEN"] = "Chickpea dip";
    readMenu();
    EXPECT_EQ(sl.get<CartBloc>().state().items[0].product.nameEN, "Chickpea dip");
    EXPECT_FALSE(data().isApplyingCoupon);

    office.state().product(sample::hummus)["price"] = 20;
    readMenu();
    // Repricing waits 500 ms after the change. 20 less 10% gives 18.
    clock.advance(500ms);
    ASSERT_EVENTUALLY(!data().isApplyingCoupon);
    EXPECT_DOUBLE_EQ(cart().total(), 18);
}

TEST_F(CartTest, ThePaymentLockStopsOnlyChangesToTheLines)
{
    add(sample::water);
    auto& bloc = sl.get<CartBloc>();
    bloc.setPaymentLock([] { return true; });
    // The first four would change the lines and are dropped; the phone is no part of them and goes
    // through.
    const CartEvent events[] = {CartItemAdded{product(sample::hummus)}, CartQuantityUpdated{0, 4}, CartItemRemoved{0},
                                CartCleared{}, CartCustomerPhoneChanged{"050"}};
    for (const CartEvent& event : events)
        bloc.add(event);
    settle();
    // Still the one water at 2. Once the lock is lifted, two hummus at 14 bring the total to 30.
    EXPECT_EQ(bloc.state().total, 2);
    EXPECT_EQ(bloc.state().customerPhone, "050");

    bloc.setPaymentLock([] { return false; });
    bloc.add(CartItemAdded{.product = product(sample::hummus), .quantity = 2});
    settle();
    EXPECT_EQ(bloc.state().total, 30);
}

TEST_F(CartTest, AdditionsClickAtMostEvery60Milliseconds)
{
    await(sl.get<AppSettingsRepository>().setCartAddSoundOn(false));
    add(sample::water);
    // With the sound off, not even a player is made.
    EXPECT_EQ(machine.speakers.playersMade, 0);

    await(sl.get<AppSettingsRepository>().setCartAddSoundOn(true));
    // The additions fall at 0, 59 and 60 ms: the first and last click, and the one at 59 ms comes
    // too soon. Both clicks use the same player.
    for (const Duration gap : {0ms, 59ms, 1ms}) {
        clock.advance(gap);
        add(sample::water);
    }
    EXPECT_EQ(machine.speakers.count(Sounds::cartAdd), 2);
    EXPECT_EQ(machine.speakers.played.last().playback, Playback{.volume = 0.45});
    EXPECT_EQ(machine.speakers.playersMade, 1);
}

TEST_F(CartTest, APrivateCartMayEndWhileACallIsUnderWay)
{
    // This cart is separate from the shared one, which stays empty.
    auto tableCart = sl.get<PrivateCartFactory>().create();
    tableCart->addItem({.product = product(sample::hummus)});
    EXPECT_EQ(cart().itemCount(), 0);
    office.failOnce("POST /dashboard/cashier/apply-coupon", Fault::hang());
    auto applying = tableCart->selectCoupon(sample::percentCoupon);
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // The cart is destroyed before the reply is released, so the reply finds no owner; the waiting
    // call must end with Cancelled instead of touching the cart that is gone.
    tableCart.reset();
    office.release();
    EXPECT_THROW(await(std::move(applying)), Cancelled);
}

} // namespace
} // namespace vantrel::cart
