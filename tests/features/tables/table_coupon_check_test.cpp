/*
 * Checks a typed coupon code against a bill's total, using a fixed list of coupons that each carry
 * one trait worth testing. The table of cases runs every code through checkTableCoupon and
 * compares the whole result, so the order of the refusals matters as much as the discount. The
 * last lines cover how an outcome turns into a message key.
 */
#include "features/tables/domain/table_coupon_check.h"

#include <gtest/gtest.h>

namespace vantrel::tables {
namespace {

using Outcome = TableCouponCheck::Outcome;

const QList<Json> coupons = [] {
    const Json list = Json::parse(R"([
        {"code": "WELCOME10", "type": "percentage", "amount": 10, "minimumOrderValue": 0, "active": true},
        {"code": "ALL100", "type": "percentage", "amount": 100},
        {"code": "SAVE100", "type": "fixed", "amount": 100},
        {"code": "FAMILY25", "type": "percentage", "amount": 25, "minimumOrderValue": 200},
        {"code": "OLD", "type": "fixed", "amount": 5, "expired": true, "minimumOrderValue": 999},
        {"code": "OFF", "type": "fixed", "amount": 5, "active": false},
        {"code": "USEDUP", "type": "fixed", "amount": 5, "limitExceeded": true},
        {"code": "MEZZE", "type": "percentage", "amount": 20, "isCategorized": false, "allowedCategories": ["s"]},
        {"code": "SWEETS", "type": "fixed", "amount": 5, "categories": ["desserts"]},
        {"code": "TEXT", "type": "fixed", "amount": "7.50", "minimumOrderValue": "1,000"},
        {"code": "ODD", "type": "fixed", "amount": "about five"},
        {"code": "ODDMIN", "type": "fixed", "amount": 5, "minimumOrderValue": {}},
        {"code": "MINUS", "type": "fixed", "amount": -5}])");
    return QList<Json>(list.begin(), list.end());
}();

TEST(TableCouponCheck, FollowsTheRefusalsInTheirOrderAndReadsFiguresWrittenAsText)
{
    struct Case {
        const char* typed;
        double total;
        TableCouponCheck expected;
    };
    // 10% of 706.75 is 70.675 and is expected as 70.68, rounded to two decimals. OLD on 150 is
    // also under its minimum of 999 and still reports expired, so expiry is tested before the
    // minimum. TEXT reads "1,000" as 1000: 150 falls short, while 1000 itself is enough. SAVE100
    // on 60 is refused as covering the whole bill instead of being cut down to 60.
    const Case cases[] = {
        {"WELCOME10", 85.50, {Outcome::applied, 8.55}},
        {"  welcome10 ", 85.50, {Outcome::applied, 8.55, "WELCOME10"}},
        {"WELCOME10", 706.75, {Outcome::applied, 70.68}},
        {"", 85.50, {Outcome::notFound}},
        {"NOPE", 85.50, {Outcome::notFound}},
        {"ALL100", 85.50, {Outcome::coversWholeBill, 0, ""}},
        {"SAVE100", 60, {Outcome::coversWholeBill, 0, ""}},
        {"SAVE100", 160, {Outcome::applied, 100}},
        {"FAMILY25", 150, {Outcome::minimumNotMet}},
        {"OLD", 150, {Outcome::expired}},
        {"OFF", 150, {Outcome::expired}},
        {"USEDUP", 150, {Outcome::expired}},
        {"MEZZE", 150, {Outcome::categoryNotAtTable, 0, ""}},
        {"SWEETS", 150, {Outcome::categoryNotAtTable, 0, ""}},
        {"TEXT", 150, {Outcome::minimumNotMet}},
        {"TEXT", 1000, {Outcome::applied, 7.5}},
        {"ODD", 150, {Outcome::unverified}},
        {"ODDMIN", 150, {Outcome::unverified}},
        // It would add to the bill.
        {"MINUS", 150, {Outcome::unverified}},
    };
    for (const auto& [typed, total, expected] : cases)
        EXPECT_EQ(checkTableCoupon(coupons, typed, total), expected) << typed << " on " << total;

    // An unverified coupon has no key, so callers must handle the empty optional.
    EXPECT_EQ(TableCouponCheck{Outcome::coversWholeBill}.errorKey(), "couponCoversWholeBill");
    EXPECT_EQ(TableCouponCheck{Outcome::unverified}.errorKey(), std::nullopt);
}

} // namespace
} // namespace vantrel::tables
