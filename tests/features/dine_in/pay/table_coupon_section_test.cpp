/*
 * Drives the coupon field of the table payment dialog and reads back three texts: the coupon's
 * status, the code left in the field and the amount due. Each test first books a bill and then
 * opens the dialog, since a code is judged against that bill. The coupon list comes from a
 * simulated back office whose next answers can be replaced, so failures have to be queued before
 * the tap or code that triggers the load. The amount due is the real check: it moves only when a
 * coupon was accepted.
 */
#include "features/dine_in/pay/pay_fixture.h"

#include "core/utils/money.h"

namespace vantrel::test {
namespace {

class TableCoupon : public PayTableFixture {
protected:
    static void apply(const QString& code) { applyCoupon(code); }
};

TEST_F(TableCoupon, EachCodeIsCheckedAgainstTheBill)
{
    book();
    openDialog();
    struct Case {
        QString typed;
        QString status;
        QString fieldAfter;
    };
    // A marker, not an expected text: the loop swaps it for the typed code. It must differ from
    // the other fieldAfter values, here the empty string.
    const QString kept = "keeps what was typed";
    const Case cases[]{
        {"NOPE", said("couponNotFound"), kept},
        {sample::expiredCoupon, said("couponExpired"), kept},
        {sample::inactiveCoupon, said("couponExpired"), kept},
        {sample::fixedCoupon, said("couponMinNotMet"), kept},
        {sample::categoryCoupon, said("couponCategoryNotAtTable"), ""},
        {sample::largeCoupon, said("couponCoversWholeBill"), ""},
    };
    // The cases share one dialog, so each code replaces the one before it. A refused code must
    // leave the full 43.25 due, whether its text stays in the field or is emptied.
    for (const Case& check : cases) {
        apply(check.typed);
        EXPECT_EQ(textOf("tableCouponStatus"), check.status) << check.typed.toStdString();
        EXPECT_EQ(textOf("tableCouponCode"), check.fieldAfter == kept ? check.typed : check.fieldAfter)
            << check.typed.toStdString();
        EXPECT_EQ(textOf("payTableDue"), "43.25 SAR") << check.typed.toStdString();
    }

    apply(" welcome10 ");
    // The product is 4.325, one decimal too many for an amount. It is rounded once here and used
    // in both texts below, so discount and remaining due add up to 43.25.
    const double discount = toHalala(43.25 * 0.1);
    EXPECT_EQ(textOf("tableCouponCode"), "WELCOME10") << "shown as the coupon's own code";
    EXPECT_EQ(textOf("tableCouponStatus"), "Discount: -" + QString::number(discount, 'f', 2) + " SAR");
    EXPECT_EQ(textOf("payTableDue"), QString::number(43.25 - discount, 'f', 2) + " SAR");
    // Seven codes have been applied by now, six refused and one accepted, on a single request.
    EXPECT_EQ(office.count(listCoupons), 1) << "the list is loaded once";

    type("tableCouponCode", "WELCOME1");
    EXPECT_FALSE(find("tableCouponStatus/*")) << "an edit takes the discount away until the code is checked again";
    EXPECT_EQ(textOf("payTableDue"), "43.25 SAR");
}

TEST_F(TableCoupon, APickedCouponIsCheckedAndTheClearButtonEmptiesTheField)
{
    book(sample::grillPlatter);
    openDialog();
    tap("browseTableCoupons");
    waitFor("tableCouponsDialog");
    EXPECT_EQ(textOf("tableCoupon:SAVE15"), "SAVE15 15.00 SAR");
    EXPECT_EQ(textOf("tableCoupon:WELCOME10"), "WELCOME10 10%");
    tap("tableCoupon:SAVE15");
    waitUntilGone("tableCouponsDialog");
    // The picker closing does not mean the code has been checked, so the status must appear before
    // the amounts are read.
    waitUntil([] { return !textOf("tableCouponStatus").isEmpty(); });
    EXPECT_EQ(textOf("tableCouponCode"), "SAVE15");
    // The fixed coupon takes 15.00 off the 115.00 platter; clearing it below must bring the 115.00
    // back.
    EXPECT_EQ(textOf("payTableDue"), "100.00 SAR");

    tap("clearTableCoupon");
    EXPECT_EQ(textOf("tableCouponCode"), "");
    EXPECT_EQ(textOf("payTableDue"), "115.00 SAR");
    EXPECT_FALSE(waitFor("applyCoupon").isEnabled());
}

TEST_F(TableCoupon, WithoutTheListACodeGoesUncheckedAndEachTryLoadsItAgain)
{
    book();
    openDialog();
    office.failOnce(listCoupons, Fault::error(503));
    apply(sample::percentCoupon);
    EXPECT_EQ(textOf("tableCouponStatus"), said("couponUnverifiedNow"));
    EXPECT_EQ(textOf("payTableDue"), "43.25 SAR");

    // The held request never answers by itself. Moving the clock on by 8 seconds ends the wait
    // with a notice, and the picker stays closed.
    office.failOnce(listCoupons, Fault::hang());
    tap("browseTableCoupons");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    clock.advance(8s);
    waitFor("bottomNotice");
    EXPECT_FALSE(find("tableCouponsDialog"));
    office.release();

    apply(sample::percentCoupon);
    EXPECT_NE(textOf("payTableDue"), "43.25 SAR");
    // One load failed with 503, one hung and one succeeded. A failed load is not remembered as an
    // empty list, or the last code would be reported as not found.
    EXPECT_EQ(office.count(listCoupons), 3);
}

TEST_F(TableCoupon, ACouponWhoseFiguresCannotBeReadGoesUnchecked)
{
    book();
    openDialog();
    // Three entries are broken in different ways: one is no object, ODD has a word for its amount,
    // and LOW has a good amount but an unreadable minimum. An unreadable minimum alone is enough
    // to withhold the discount.
    const Json coupons{
        {"coupons", Json::array({"not a coupon",
                                 {{"code", "ODD"}, {"type", "fixed"}, {"amount", "ten"}},
                                 {{"code", "LOW"}, {"type", "fixed"}, {"amount", 5}, {"minimumOrderValue", "x"}}})}};
    office.failAlways(listCoupons, Fault::answer(200, coupons));
    for (const QString code : {"ODD", "LOW"}) {
        apply(code);
        EXPECT_EQ(textOf("tableCouponStatus"), said("couponUnverifiedNow")) << code.toStdString();
        EXPECT_EQ(textOf("payTableDue"), "43.25 SAR") << code.toStdString();
    }
}

TEST_F(TableCoupon, AListThatIsNotAListCountsAsAFailedLoad)
{
    book();
    openDialog();
    // The two answers are used up in the order they are queued. The first has text where the list
    // belongs and counts as a failed load; the second has no coupons entry and counts as a loaded,
    // empty list.
    office.failOnce(listCoupons, Fault::answer(200, {{"coupons", "none"}}));
    office.failOnce(listCoupons, Fault::answer(200, {{"success", true}}));
    apply(sample::percentCoupon);
    EXPECT_EQ(textOf("tableCouponStatus"), said("couponUnverifiedNow"));
    apply(sample::percentCoupon);
    EXPECT_EQ(textOf("tableCouponStatus"), said("couponNotFound")) << "no entry is an empty list";
    tap("browseTableCoupons");
    waitForText(said("noCoupons"));
}

} // namespace
} // namespace vantrel::test
