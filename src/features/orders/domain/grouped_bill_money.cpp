/*
 * Works out the money of a table's bill from the group's JSON, with the first order as a last
 * resort. `figuresOf` reads the group once, and `totalOf` then tries its sources in a fixed order,
 * each giving way to the next by returning nothing. Subtotal and VAT are derived from the chosen
 * total afterwards, so on a taxed bill they follow it even where the group states other taxes.
 */
#include "features/orders/domain/grouped_bill_money.h"

#include "core/utils/money.h"
#include "features/orders/domain/order_model.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::orders {
namespace {

/// One halala of rounding, and a little for the binary fractions.
constexpr double grandTotalTolerance = 0.0105;

struct GroupFigures {
    bool hasTaxes;
    double baseSubtotal;
    double couponDiscount;
    double pointsDiscount;
    double totalDiscount;
    double serviceFees;
    double taxMultiplier;
    double grandTotal;
};

GroupFigures figuresOf(const Json& group)
{
    // A multiplier that is not positive gives way to the default, so later divisions never meet a
    // zero.
    const double multiplier = json::valueOr<double>(group, "taxMultiplier");
    return {
        .hasTaxes = json::at(group, "hasTaxes") == true,
        .baseSubtotal = json::valueOr<double>(group, "baseSubtotal"),
        .couponDiscount = json::valueOr<double>(group, "couponDiscount"),
        .pointsDiscount = json::valueOr<double>(group, "pointsDiscount"),
        .totalDiscount = json::valueOr<double>(group, "totalDiscount"),
        .serviceFees = asMoney(json::firstOf(group, {"serviceFees", "groupServiceFees"})),
        .taxMultiplier = multiplier > 0 ? multiplier : defaultTaxMultiplier,
        .grandTotal = asMoney(json::at(group, "grandTotal")),
    };
}

// The cash kept after change plus the network payment: 100 in cash with 20 given back and 15 by
// network make 95. Without payment types the amounts are not looked at.
std::optional<double> recordedPayment(const Json& group)
{
    const auto& types = json::elements(json::at(group, "paymentTypes"));
    if (types.empty())
        return std::nullopt;
    const double paid = asMoney(json::at(group, "cashPaid")) - asMoney(json::at(group, "remainingCash")) +
                        asMoney(json::at(group, "networkPaid"));
    if (paid > 0)
        return toHalala(paid);
    // Zero is an answer here and ends the search in `totalOf`, while an empty result lets it go on
    // to the grand total.
    if (types.size() == 1 && types.front() == "card")
        return 0.0;
    return std::nullopt;
}

/// The server's grand total does not always take the discounts off, so with discounts it has to be confirmed. Fees
/// and points are tried both with and without VAT.
std::optional<double> trustedGroupTotal(const GroupFigures& group)
{
    if (!(group.grandTotal > 0))
        return std::nullopt;
    // Without discounts there is nothing to confirm, and without a base subtotal nothing to
    // confirm it with, so the stated total is taken.
    if (!(group.couponDiscount + group.pointsDiscount + group.totalDiscount > 0) || !(group.baseSubtotal > 0))
        return group.grandTotal;

    const double multiplier = group.hasTaxes ? group.taxMultiplier : 1;
    // With a base of 100, a multiplier of 1.15 and 10 points off, the candidates are 105 and
    // 103.5. A grand total of 105 is confirmed, but 115 matches neither and is refused.
    for (const double fees : {group.serviceFees, group.serviceFees * multiplier}) {
        for (const double points : {group.pointsDiscount, group.pointsDiscount * multiplier}) {
            const double candidate =
                fees + group.baseSubtotal * multiplier - group.couponDiscount - points - group.totalDiscount;
            if (std::abs(group.grandTotal - std::max(0.0, candidate)) < grandTotalTolerance)
                return group.grandTotal;
        }
    }
    return std::nullopt;
}

double totalOf(const Json& group, const GroupFigures& figures, const Json& firstOrder)
{
    if (const auto recorded = recordedPayment(group))
        return *recorded;
    if (const auto trusted = trustedGroupTotal(figures))
        return *trusted;
    // Nothing can be computed without a base, so the first order's own total stands in.
    if (!(figures.baseSubtotal > 0))
        return asMoney(json::at(firstOrder, "total"));
    const auto computed = orders::OrderModel::computeDiscountedTotals(
        figures.hasTaxes, figures.baseSubtotal, figures.couponDiscount, figures.pointsDiscount, figures.taxMultiplier,
        figures.serviceFees, figures.totalDiscount);
    return computed.total;
}

// The amount before discounts. Without a base subtotal it is rebuilt from the total: 90 paid after
// a coupon of 10 gives 100.
double untaxedSubtotal(const GroupFigures& group, double total)
{
    if (group.baseSubtotal > 0)
        return toHalala(group.baseSubtotal + group.serviceFees);
    return toHalala(total + group.couponDiscount + group.pointsDiscount + group.totalDiscount);
}

} // namespace

GroupedBillMoney GroupedBillMoney::of(const Json& group, const Json& firstOrder)
{
    const GroupFigures figures = figuresOf(group);
    const double statedTaxes = json::valueOr<double>(group, "taxesAmount");
    const double total = totalOf(group, figures, firstOrder);
    // The split must use the same multiplier as the total, or net and VAT would not match the
    // computed gross.
    const auto [net, vat] = orders::OrderModel::splitVat(figures.hasTaxes, total, figures.taxMultiplier);
    return {
        .subtotal = figures.hasTaxes ? net : untaxedSubtotal(figures, total),
        .total = total,
        .hasTaxes = figures.hasTaxes,
        .taxesAmount = figures.hasTaxes ? vat : statedTaxes,
        .couponDiscount = figures.couponDiscount,
        .totalDiscount = figures.totalDiscount,
        .itemsDiscount = json::valueOr<double>(group, "itemsDiscount"),
    };
}

} // namespace vantrel::orders
