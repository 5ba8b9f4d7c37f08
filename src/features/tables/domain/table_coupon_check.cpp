/*
 * Judges a typed coupon against the restaurant's list before a table's bill is paid.
 * `checkTableCoupon` finds the coupon, then tests whether it is active, its minimum, its
 * categories and its discount; the first test that fails decides the outcome. Figures that are
 * present but unreadable lead to `unverified`, not to a refusal.
 */
#include "features/tables/domain/table_coupon_check.h"

#include "core/utils/json_number.h"
#include "core/utils/money.h"

namespace vantrel::tables {
namespace {

bool isNonEmptyList(const Json& value)
{
    return value.is_array() && !value.empty();
}

/// 0 when absent; nothing when present and unreadable.
std::optional<double> figureOf(const Json& coupon, std::string_view key)
{
    const Json& value = json::at(coupon, key);
    return value.is_null() ? std::optional{0.0} : JsonNumber::money(value);
}

} // namespace

std::optional<QString> TableCouponCheck::errorKey() const
{
    // `unverified` shares the empty result with `applied`, so an empty key does not prove that a
    // discount is in force; `outcome` tells them apart.
    switch (outcome) {
    case Outcome::applied:
    case Outcome::unverified: return std::nullopt;
    case Outcome::notFound: return "couponNotFound";
    case Outcome::expired: return "couponExpired";
    case Outcome::minimumNotMet: return "couponMinNotMet";
    case Outcome::categoryNotAtTable: return "couponCategoryNotAtTable";
    case Outcome::coversWholeBill: return "couponCoversWholeBill";
    }
    return std::nullopt;
}

const Json* findTableCoupon(const QList<Json>& coupons, const QString& code)
{
    const QString wanted = code.trimmed().toLower();
    // Coupons without a code read as "" below, so an empty search would otherwise match one of
    // them.
    if (wanted.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(coupons, [&](const Json& coupon) {
        return json::textOf(json::at(coupon, "code")).value_or(QString{}).toLower() == wanted;
    });
    return found == coupons.end() ? nullptr : &*found;
}

bool isInactiveCoupon(const Json& coupon)
{
    // Only an explicit flag rules a coupon out; one with none of these fields counts as active.
    return json::at(coupon, "active") == false || json::at(coupon, "expired") == true ||
           json::at(coupon, "limitExceeded") == true;
}

bool isCategoryCoupon(const Json& coupon)
{
    // The order decides when the marks disagree: a filled allowedCategories wins even over
    // isCategorized false, while a boolean isCategorized settles the matter before the other two
    // lists are looked at.
    if (isNonEmptyList(json::at(coupon, "allowedCategories")))
        return true;
    if (const Json& marked = json::at(coupon, "isCategorized"); marked.is_boolean())
        return marked == true;
    return isNonEmptyList(json::at(coupon, "appliedCategories")) || isNonEmptyList(json::at(coupon, "categories"));
}

std::optional<double> tableCouponDiscount(const Json& coupon, double grandTotal)
{
    const std::optional<double> amount = figureOf(coupon, "amount");
    // Below 0 it would add to the bill: no discount reads so.
    if (!amount || *amount < 0)
        return std::nullopt;
    // A coupon with any other type, or none, is a fixed amount: 50 off a bill of 30 gives 30.
    if (json::at(coupon, "type") != "percentage")
        return toHalala(std::min(*amount, grandTotal));
    // A share of the bill's halalas, rounded half away from zero as the server rounds it: 10 % of 706.75 is 70.68,
    // where the share of the riyals would come to 70.67499… and round down.
    // Rounded as doubles, which hold any figure an answer brings; more than the whole bill is the whole bill.
    const double halalas = std::round(grandTotal * 100);
    // For 10 % of 706.75 this takes 70675 halalas, gets 7067.5, rounds to 7068 and returns 70.68.
    // A share above 100 counts as 100.
    return std::min(std::round(halalas * std::min(*amount, 100.0) / 100) / 100, toHalala(grandTotal));
}

TableCouponCheck checkTableCoupon(const QList<Json>& coupons, const QString& typed, double grandTotal)
{
    using Outcome = TableCouponCheck::Outcome;
    const Json* match = findTableCoupon(coupons, typed);
    if (!match)
        return {.outcome = Outcome::notFound};
    if (isInactiveCoupon(*match))
        return {.outcome = Outcome::expired};

    const std::optional<double> minimum = figureOf(*match, "minimumOrderValue");
    if (!minimum)
        return {.outcome = Outcome::unverified};
    // An absent minimum reads as 0. This test comes before the category test, so a category coupon
    // on too small a bill is reported for its minimum and the field keeps its text.
    if (grandTotal < *minimum)
        return {.outcome = Outcome::minimumNotMet};
    if (isCategoryCoupon(*match))
        return {.outcome = Outcome::categoryNotAtTable, .fieldText = QString{}};
    const std::optional<double> discount = tableCouponDiscount(*match, grandTotal);
    if (!discount)
        return {.outcome = Outcome::unverified};
    // The discount is rounded and capped at the rounded total, so the total must be rounded here
    // too for a full discount to compare as equal. A bill of 0 also ends here, since 0 >= 0.
    if (*discount >= toHalala(grandTotal))
        return {.outcome = Outcome::coversWholeBill, .fieldText = QString{}};

    // Typing "save10" for a coupon stored as "SAVE10" puts "SAVE10" in the field. No value means
    // the field needs no change, which differs from the empty string that clears it.
    const QString ownCode = json::textOf(json::at(*match, "code")).value_or(QString{});
    return {.outcome = Outcome::applied,
            .discount = *discount,
            .fieldText = ownCode.isEmpty() || ownCode == typed ? std::nullopt : std::optional{ownCode}};
}

} // namespace vantrel::tables
