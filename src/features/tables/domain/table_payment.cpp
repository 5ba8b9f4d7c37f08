/*
 * Reads the server's answer to a table payment and derives the booked figures from it. `fromJson`
 * keeps the invoice as JSON, and the methods read it afresh at each call instead of storing
 * numbers. `bookedTotal` builds on the total and the two discounts.
 */
#include "features/tables/domain/table_payment.h"

#include "core/utils/money.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::tables {

TablePaymentResult TablePaymentResult::fromJson(const Json& answer)
{
    const Json* invoice = json::optionalObject(answer, "invoice");
    // `receiptOrder` and `bookedOther` are not read from the answer here and stay empty until
    // someone sets them.
    return {
        .success = json::at(answer, "success") == true,
        .invoice = invoice ? *invoice : Json(),
        .groupPaymentSessionId = orders::textAt(answer, "groupPaymentSessionId"),
    };
}

std::optional<QString> TablePaymentResult::signedQr() const
{
    const auto payload = json::as<QString>(json::at(invoice, "qrCodeData"));
    // An empty payload counts as no code, so a caller that gets a value has text to draw.
    return payload && !payload->isEmpty() ? payload : std::nullopt;
}

double TablePaymentResult::couponDiscount() const
{
    return orders::asMoney(json::at(invoice, "couponDiscount"));
}

double TablePaymentResult::pointsDiscount() const
{
    return orders::asMoney(json::at(invoice, "pointsDiscount"));
}

double TablePaymentResult::taxMultiplier() const
{
    const double multiplier = orders::asMoney(json::at(invoice, "taxMultiplier"));
    // A multiplier of 0 or less cannot describe a tax, so the default stands in for it.
    return multiplier > 0 ? multiplier : orders::defaultTaxMultiplier;
}

double TablePaymentResult::taxesAmount() const
{
    return orders::asMoney(json::firstOf(invoice, {"taxesAmount", "taxes"}));
}

double TablePaymentResult::baseSubtotal() const
{
    return orders::asMoney(json::firstOf(invoice, {"baseSubtotal", "subtotal"}));
}

double TablePaymentResult::total() const
{
    return orders::asMoney(json::firstOf(invoice, {"grandTotal", "total"}));
}

double TablePaymentResult::bookedTotal() const
{
    const double booked = total() - couponDiscount() - pointsDiscount();
    // A total of 100 with 10 off by coupon and 5 by points gives 85. With discounts of 100 or more
    // the result is 0, the same as for an unknown total, so 0 must not be read as a booked amount.
    return total() > 0 && booked > 0 ? toHalala(booked) : 0;
}

} // namespace vantrel::tables
