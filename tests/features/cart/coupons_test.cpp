/*
 * Checks how a coupon is priced by the server and kept in step with the cart: what is sent, when a
 * change asks for a new price, and what happens on a refusal, a late reply or silence. Each test
 * starts with one grill platter at 115, and the percent coupon takes off 10%. Requests are counted
 * as well as results, since a needless one would not show in the total.
 */
#include "cart_fixture.h"

#include "core/network/error_mapper.h"

namespace vantrel::cart {
namespace {

using namespace test;

constexpr auto applyRoute = "POST /dashboard/cashier/apply-coupon";

class CouponsTest : public CartFixture {
protected:
    void SetUp() override
    {
        CartFixture::SetUp();
        add(sample::grillPlatter);
    }
};

TEST_F(CouponsTest, TheServerPricesTheCodeForTheseLinesAndThisCustomer)
{
    findCustomer();
    // The code is sent trimmed and with ASCII digits, while the cart keeps it as typed, so the
    // field does not change under the cashier.
    applyCoupon(" SAVE١٥ ");
    const Json sent = office.lastRequest(applyRoute).json;
    EXPECT_EQ(sent, (Json{{"code", "SAVE15"}, {"items", cart().toOrderItems()}, {"customerId", data().customerId}}));
    EXPECT_EQ(data().couponCode, " SAVE١٥ ");
    EXPECT_EQ(cart().total(), 100);

    // Removing the last line drops the coupon, and applying one to an empty cart sends nothing:
    // the count stays at 1.
    cart().removeItem(0);
    EXPECT_EQ(data().couponCode, std::nullopt);
    applyCoupon();
    EXPECT_EQ(office.count(applyRoute), 1);
}

TEST_F(CouponsTest, ThreeQuickAdditionsRepriceOnceAndAnOlderReplyIsIgnored)
{
    // The server handles this request but holds its reply back, so that it arrives after the newer
    // one.
    office.failOnce(applyRoute, Fault::commitThenHang());
    auto older = cart().selectCoupon(sample::percentCoupon);
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // Each addition restarts the 500 ms pause. It therefore ends 500 ms after the third, not the
    // first, and the three cause one request.
    for (const Duration gap : {0ms, 150ms, 150ms}) {
        clock.advance(gap);
        add(sample::water);
    }
    clock.advance(499ms);
    EXPECT_TRUE(data().isApplyingCoupon);
    EXPECT_EQ(cart().couponDiscount(), 0);
    clock.advance(1ms);
    ASSERT_EVENTUALLY(!data().isApplyingCoupon);

    // The late reply was priced for 115 and would give 11.5; the discount must stay at 10% of 121,
    // the platter with three waters.
    office.release();
    await(std::move(older));
    EXPECT_DOUBLE_EQ(cart().couponDiscount(), 12.1);
    EXPECT_EQ(office.count(applyRoute), 2);
}

TEST_F(CouponsTest, ARefusalSaysWhyAndGivesNoDiscount)
{
    const QString failed = "تعذّر تطبيق الكوبون — تحقّق من الرمز وحاول مرة أخرى.";
    // A success without coupon data counts as a failure too. The server's own words are shown when
    // it sends some, the general text otherwise.
    const std::pair<Fault, QString> cases[] = {
        {Fault::answer(200, {{"success", true}}), failed},
        {Fault::error(200), failed},
        {Fault::error(400, "الكوبون منتهي"), "الكوبون منتهي"},
    };
    for (const auto& [fault, text] : cases) {
        // A working coupon comes first, so each refusal also has to take back a discount that was
        // already given.
        applyCoupon();
        office.failOnce(applyRoute, fault);
        await(cart().applyCoupon());
        EXPECT_EQ(data().couponError, text);
        EXPECT_FALSE(data().couponData);
        EXPECT_EQ(cart().total(), 115);
    }

    // A refused coupon is not priced again when the cart changes.
    add(sample::water);
    EXPECT_FALSE(data().isApplyingCoupon);
}

TEST_F(CouponsTest, ASilentServerIsGivenTenSeconds)
{
    office.failOnce(applyRoute, Fault::hang());
    // The call is started without being awaited, because the test has to move the clock while it
    // is pending.
    spawn(cart().selectCoupon(sample::percentCoupon));
    clock.advance(9999ms);
    EXPECT_TRUE(data().isApplyingCoupon);
    clock.advance(1ms);
    EXPECT_FALSE(data().isApplyingCoupon);
    EXPECT_EQ(data().couponError, ErrorMapper::friendly(TimeoutException{}));
}

TEST_F(CouponsTest, AFailedListKeepsTheLastOne)
{
    await(cart().fetchCoupons());
    // The list loaded while online must outlast the failed reload; the error is set beside it, and
    // the loading mark must not stay on.
    setOnline(false);
    await(cart().fetchCoupons());
    EXPECT_EQ(data().coupons.size(), std::ssize(office.state().coupons));
    EXPECT_TRUE(data().couponError);
    EXPECT_FALSE(data().isLoadingCoupons);
}

TEST_F(CouponsTest, PointsAndACouponDropEachOther)
{
    applyCoupon();
    verifyPoints();
    EXPECT_EQ(data().couponCode, std::nullopt);
    EXPECT_EQ(data().couponError, "أُلغي الكوبون — لا تُجمع النقاط مع كوبون في طلب واحد.");
    // The points are worth 23 of the 115, and the coupon's discount is gone.
    EXPECT_NEAR(cart().total(), 92, 1e-6);

    applyCoupon();
    EXPECT_EQ(data().pointsError, "أُلغي خصم النقاط — لا يُجمع الكوبون مع النقاط في طلب واحد.");
    // Dropping the points also stops the countdown for sending the code again. The coupon alone
    // then gives 115 - 11.5 = 103.5.
    EXPECT_EQ(data().resendRemaining, 0);
    EXPECT_DOUBLE_EQ(cart().total(), 103.5);
}

} // namespace
} // namespace vantrel::cart
