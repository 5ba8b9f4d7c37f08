/*
 * Computes the sale's amounts and its outgoing forms from data(), caching nothing. The amounts
 * build on each other: line totals at the current payment type make the subtotal, the coupon comes
 * off, then the points, and the service fee is added last. Changing the payment type can therefore
 * change prices, discounts and fee together.
 */
#include "features/cart/domain/cart_repository.h"

#include "core/utils/money.h"
#include "core/utils/payment_type.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

/// What is not a number counts 0 too.
double notBelowZero(double amount)
{
    return amount > 0 ? amount : 0;
}

Json orderItemOf(const CartItemEntity& line)
{
    Json item = {
        {"productId", line.product.id},
        {"quantity", line.quantity},
        {"options", line.selectedOptions},
        {"addons", line.selectedAddons},
    };
    if (line.notes && !line.notes->isEmpty())
        item["notes"] = *line.notes;
    return item;
}

bool isDineIn(const CartData& cart)
{
    return cart.orderType == u"internal";
}

} // namespace

int CartRepository::itemCount() const
{
    return unitCountOf(items());
}

double CartRepository::subtotal() const
{
    double sum = 0;
    for (const CartItemEntity& line : items())
        sum += line.totalPriceOn(data().paymentType);
    return sum;
}

bool CartRepository::takesDiscounts() const
{
    return !DeliveryApps::isMethod(data().paymentType);
}

double CartRepository::couponDiscount() const
{
    return takesDiscounts() ? notBelowZero(data().couponDiscountValue) : 0;
}

// Can go below zero: a subtotal of 30 with a coupon of 50 gives -20. total and
// pointsDiscountAmount clamp it.
double CartRepository::totalAfterDiscount() const
{
    return subtotal() - couponDiscount();
}

// Needs both flags and a payment type that takes discounts. The points never cover more than what
// is left: worth 20 at a multiplier of 1.1 they make 22, but with 18 to pay the discount is 18.
double CartRepository::pointsDiscountAmount() const
{
    const CartData& cart = data();
    if (!cart.usePoints || !cart.pointsVerified || !takesDiscounts())
        return 0;
    return std::min(notBelowZero(totalAfterDiscount()), notBelowZero(cart.pointsValue * cart.taxMultiplier));
}

bool CartRepository::isPaidLater() const
{
    return data().paymentType == apiCode(PaymentType::payLater);
}

double CartRepository::serviceFee() const
{
    return isDineIn(data()) && !isPaidLater() ? data().dineInServiceFee : 0;
}

double CartRepository::total() const
{
    // The fee comes after the discounts, so they never reduce it: 100 less a coupon of 10 and
    // points of 22 is 68, and a fee of 5 makes 73.
    const double net = notBelowZero(notBelowZero(totalAfterDiscount()) - pointsDiscountAmount());
    const double fee = serviceFee();
    return fee > 0 ? toHalala(net + fee) : net;
}

QString CartRepository::tenderedType() const
{
    return tenderedPaymentType(data().paymentType, data().networkPaid, data().cashPaid);
}

std::optional<Duration> CartRepository::pointsTokenAge() const
{
    if (!data().pointsToken || !data().pointsTokenAt)
        return std::nullopt;
    return Duration{data().pointsTokenAt->msecsTo(now())};
}

Json CartRepository::toOrderItems() const
{
    return json::listOf(items(), orderItemOf);
}

HeldCartDetails CartRepository::captureHeldDetails() const
{
    const CartData& cart = data();
    // Table and floor are kept for dine-in only. parkCart looks up a tab by the table id, so an id
    // left from an earlier choice must not put a pickup order on it.
    return {
        .customerPhone = cart.customerPhone,
        .customerName = cart.customerName,
        .customerId = cart.customerId,
        .customerFound = cart.customerFound,
        .isNameEnabled = cart.isNameEnabled,
        .customerPoints = cart.customerPoints,
        .customerPointsValue = cart.pointsValue,
        .pointsTaxMultiplier = cart.taxMultiplier,
        .usePoints = cart.usePoints,
        .pointsVerified = cart.pointsVerified,
        .pointsToken = cart.pointsToken,
        .pointsCode = cart.pointsCode,
        .pointsTokenAt = cart.pointsTokenAt,
        .couponCode = cart.couponCode,
        .couponDiscount = cart.couponDiscountValue,
        .couponData = cart.couponData,
        .orderType = cart.orderType,
        .orderNotes = cart.orderNotes,
        .dineInFloorId = isDineIn(cart) ? cart.floorId : std::nullopt,
        .dineInTableId = isDineIn(cart) ? cart.tableId : std::nullopt,
    };
}

} // namespace vantrel::cart
