#pragma once

#include "back_office/state.h"

// Menu prices include VAT. Whatever cannot be priced throws a `Refusal`.
namespace vantrel::back_office {

inline constexpr double vatMultiplier = 1.15;

struct PricedLines {
    Json lines; ///< As an order carries them.
    Halalas total = 0;
};

bool isSoldAt(const Json& product, const std::string& branchId);
bool isDeliveryPlatform(const State& state, const std::string& paymentType);
bool chargesVat(const State& state, const Json& branch);
Halalas withoutVat(Halalas amount);

/// Prices the "items" of a request. A delivery platform as `paymentType` has its own prices and markup.
PricedLines priceLines(State& state, const Json& items, const std::string& paymentType);

/// The usable coupon with this code, in any letter case.
const Json& couponNamed(const State& state, const std::string& code);
/// Of `lines` as an order carries them. A coupon with "allowedCategories" counts only the lines of products in them.
Halalas couponDiscount(const State& state, const Json& coupon, const Json& lines);

/// What the points are worth before VAT. They are spent twenty at a time, for two riyals.
Halalas pointsValue(int points);
int pointsFor(Halalas value);

/// Takes all the lines out of stock, or none.
void takeStock(State& state, const Json& lines, const std::string& branchId);
void returnStock(State& state, const Json& lines, const std::string& branchId);

} // namespace vantrel::back_office
