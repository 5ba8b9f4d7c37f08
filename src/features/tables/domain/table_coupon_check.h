#pragma once

#include "runtime/json.h"

namespace vantrel::tables {

/// What the device makes of a coupon typed for a table's payment. It only advises: the payment sends whatever code
/// the field holds, and the server has the last word.
struct TableCouponCheck {
    enum class Outcome {
        applied,
        notFound,
        expired,
        minimumNotMet,
        /// Limited to categories, which a table's payment cannot honour; the field is emptied.
        categoryNotAtTable,
        /// It would leave nothing to pay; the field is emptied.
        coversWholeBill,
        /// Its figures cannot be read, so the code goes to the server unchecked.
        unverified,
    };

    Outcome outcome = Outcome::notFound;
    /// The discount in force; 0 unless applied.
    double discount = 0;
    /// What the code field should show now: the coupon's own code once applied, empty once refused for good.
    std::optional<QString> fieldText;

    /// The translation key of the refusal; nothing when applied or unverified.
    std::optional<QString> errorKey() const;

    bool operator==(const TableCouponCheck&) const = default;
};

/// The first coupon whose code equals `code`, trimmed and in any letter case; null for an empty code.
const Json* findTableCoupon(const QList<Json>& coupons, const QString& code);
/// Switched off, expired or used up.
bool isInactiveCoupon(const Json& coupon);
/// Limited to some categories, by any of the ways the server marks it.
bool isCategoryCoupon(const Json& coupon);
/// The discount on `grandTotal`, no more than it, to the halala; nothing when "amount" cannot be read or is below 0.
std::optional<double> tableCouponDiscount(const Json& coupon, double grandTotal);

/// Checks `typed` against the restaurant's coupons for a bill of `grandTotal`.
TableCouponCheck checkTableCoupon(const QList<Json>& coupons, const QString& typed, double grandTotal);

} // namespace vantrel::tables
