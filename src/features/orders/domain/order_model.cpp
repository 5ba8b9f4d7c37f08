/*
 * Holds the rules that work on an order once it is read: making changed copies, naming its floor
 * and table, judging its payment method and splitting off VAT. The order itself is never altered;
 * `asPaid` and `withFreshDetails` both return copies made by `copyWith`. `splitVat` is the one
 * place where a gross amount is divided, and `asPaid`, `computeDiscountedTotals` and the table
 * bills all rely on it.
 */
#include "features/orders/domain/order_model.h"

#include "core/utils/money.h"

namespace vantrel::orders {
namespace {

/// Less than this rounds to no halala at all.
constexpr double smallestDiscount = 0.005;

template <typename Field, typename Value>
void replace(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = *value;
}

QString dineInLabel(const Json& dineIn, std::string_view key, std::string_view idKey)
{
    // A table with number 7 and `tableId` "t1" is labelled "7", and without the number "t1".
    // Trimming makes a blank label empty, which `hasDineInData` relies on.
    const Json& number = json::at(json::at(dineIn, key), "number");
    return json::textOf(number.is_null() ? json::at(dineIn, idKey) : number).value_or(QString{}).trimmed();
}

QString methodKey(const std::optional<QString>& method)
{
    // " Cash " and "cash" give the same key. An absent method gives an empty key, which is in none
    // of the lists.
    return method.value_or(QString{}).trimmed().toLower();
}

} // namespace

QString OrderItemModel::getName(const QString& languageCode) const
{
    return (languageCode == "ar" ? nameAR : nameEN).value_or(QString{});
}

OrderModel OrderModel::copyWith(const OrderChanges& changes) const
{
    OrderModel copy = *this;
    replace(copy.assignedDriver, changes.assignedDriver);
    replace(copy.cancellable, changes.cancellable);
    replace(copy.cashPaid, changes.cashPaid);
    replace(copy.couponDiscount, changes.couponDiscount);
    replace(copy.createdBy, changes.createdBy);
    replace(copy.customer, changes.customer);
    // `dineIn` is plain JSON and not an optional, so null takes the part of an absent value.
    if (!changes.dineIn.is_null())
        copy.dineIn = changes.dineIn;
    replace(copy.earnedPoints, changes.earnedPoints);
    replace(copy.hasTaxes, changes.hasTaxes);
    replace(copy.items, changes.items);
    replace(copy.kitchenNumber, changes.kitchenNumber);
    replace(copy.menuPaymentMethod, changes.menuPaymentMethod);
    replace(copy.networkPaid, changes.networkPaid);
    replace(copy.paid, changes.paid);
    replace(copy.paymentType, changes.paymentType);
    replace(copy.progress, changes.progress);
    replace(copy.remainingCash, changes.remainingCash);
    replace(copy.status, changes.status);
    replace(copy.subtotal, changes.subtotal);
    replace(copy.taxesAmount, changes.taxesAmount);
    replace(copy.total, changes.total);
    replace(copy.usedPoints, changes.usedPoints);
    replace(copy.zatcaQrData, changes.zatcaQrData);
    return copy;
}

OrderModel OrderModel::asPaid(bool withTaxes, double paidTotal, double discount, double taxMultiplier) const
{
    // A paid total of 115 at 1.15 gives a net of 100 and VAT of 15.
    const auto [net, vat] = splitVat(withTaxes, paidTotal, taxMultiplier);
    const double discounted = discount > smallestDiscount ? toHalala(discount) : 0;
    // Without VAT the subtotal is the amount before the discount: 90 paid with 10 off gives 100.
    // With no discount to record, `copyWith` keeps the coupon discount that the order already had.
    return copyWith({
        .couponDiscount = discounted > 0 ? std::optional{discounted} : std::nullopt,
        .hasTaxes = withTaxes,
        .paid = true,
        .subtotal = withTaxes && taxMultiplier > 1 ? net : toHalala(paidTotal + discounted),
        .taxesAmount = vat,
        .total = paidTotal,
    });
}

OrderModel OrderModel::withFreshDetails(const OrderModel& fresh) const
{
    // Items and amounts stay as they are here. `paid` and `status` are always taken over, while a
    // detail that is absent in `fresh` keeps its present value.
    return copyWith({
        .cancellable = fresh.cancellable,
        .createdBy = fresh.createdBy,
        .customer = fresh.customer,
        .earnedPoints = fresh.earnedPoints,
        .paid = fresh.paid,
        .progress = fresh.progress,
        .status = fresh.status,
        .usedPoints = fresh.usedPoints,
        .zatcaQrData = fresh.zatcaQrData,
    });
}

QString OrderModel::floorLabel() const
{
    return dineInLabel(dineIn, "floor", "floorId");
}

QString OrderModel::tableLabel() const
{
    return dineInLabel(dineIn, "table", "tableId");
}

bool OrderModel::hasDineInData() const
{
    return !floorLabel().isEmpty() || !tableLabel().isEmpty();
}

std::optional<QString> OrderModel::swapMethod() const
{
    static const QStringList cash{"cash", "cash-on-receive", "cash-on-pickup", "cash-on-delivery", "cod"};
    static const QStringList network{"network", "network-on-receive", "network-on-pickup"};
    // The spellings are compared in lower case, so entries added to the lists must be in lower
    // case too.
    const QString method = methodKey(menuPaymentMethod);
    if (cash.contains(method))
        return "cash";
    if (network.contains(method))
        return "network";
    return std::nullopt;
}

bool OrderModel::canSwapPaymentMethod() const
{
    static const QStringList ended{"cancelled", "canceled", "rejected", "returned", "completed", "delivered", "failed"};
    // An order still open by its status is also refused once its progress says "delivered". The
    // status is compared without regard to case, the progress exactly.
    return orderSource == "menu" && !paid && !ended.contains(status.toLower()) && progress != "delivered" &&
           swapMethod().has_value();
}

bool OrderModel::isPaidOnlineMenuMethod(const std::optional<QString>& method)
{
    static const QStringList online{"creditcard", "credit-card", "credit_card", "credit",
                                    "applepay",   "apple-pay",   "apple_pay"};
    return online.contains(methodKey(method));
}

VatSplit OrderModel::splitVat(bool hasTaxes, double amount, double taxMultiplier)
{
    // A multiplier of 1 or less holds no VAT, so the whole amount is net. This also keeps the
    // division below away from zero.
    if (!hasTaxes || !(taxMultiplier > 1))
        return {.net = amount, .vat = 0};
    // VAT is the remainder and not a rounded share of its own, so both parts add up to the amount:
    // 100 at 1.15 gives 86.96 and 13.04.
    const double net = toHalala(amount / taxMultiplier);
    return {.net = net, .vat = toHalala(amount - net)};
}

DiscountedTotals OrderModel::computeDiscountedTotals(bool hasTaxes, double baseSubtotal, double couponDiscount,
                                                     double pointsDiscount, double taxMultiplier, double serviceFees,
                                                     double totalDiscount)
{
    // VAT goes on the base only; fees and discounts count as amounts that already include it. A
    // base of 100 at 1.15 with 5 in fees and a coupon of 20 gives 115 + 5 - 20 = 100. Discounts
    // above the gross give 0, never a negative total.
    const double gross = hasTaxes ? baseSubtotal * taxMultiplier : baseSubtotal;
    const double total = std::max(0.0, toHalala(gross + serviceFees - couponDiscount - pointsDiscount - totalDiscount));
    const auto [net, vat] = splitVat(hasTaxes, total, taxMultiplier);
    return {.net = net, .vat = vat, .total = total};
}

} // namespace vantrel::orders
