/*
 * Builds the order that a table's receipt prints after payment, and compares the amount charged
 * with what the pay invoice books. The receipt comes from the bill, or from the invoice when the
 * bill has no items. Either way it is made out for the amount charged, and the tender, the
 * readable floor and table numbers and the signed QR are laid over it last. The comparison stands
 * apart and changes nothing on the receipt.
 */
#include "features/tables/data/table_receipt.h"

#include "core/utils/money.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/printer_logger.h"
#include "runtime/decimal.h"

namespace vantrel::tables {
namespace {

using printer::printerLog;

/// A difference of one halala is rounding, and only logged.
constexpr double largestRoundingDifference = 0.015;

/// What the invoice comes to when it states no total; nothing when there is no base to work from.
std::optional<double> recomputedTotal(const TablePaymentResult& result, const TableSessionModel& bill)
{
    // The invoice's own base comes first; without one, orders of 40 and 60 give 100. The test is
    // written as `!(base > 0)` so that NaN counts as missing too.
    double base = result.baseSubtotal();
    if (!(base > 0)) {
        base = 0;
        for (const orders::OrderModel& order : bill.orders)
            base += order.subtotal;
    }
    if (!(base > 0))
        return std::nullopt;
    // The first order speaks for the whole bill; a bill without orders is taken as taxed.
    const bool hasTaxes = bill.orders.isEmpty() || bill.orders.front().hasTaxes;
    const auto totals = orders::OrderModel::computeDiscountedTotals(hasTaxes, base, result.couponDiscount(),
                                                                    result.pointsDiscount(), result.taxMultiplier());
    return totals.total;
}

orders::OrderModel receiptFromBill(const TablePaymentResult& result, const TableSessionModel& bill, double charged)
{
    // Needs at least one order; `receiptOrderOf` comes here only when the bill has items.
    const orders::OrderModel& first = bill.orders.front();
    // The gap between bill and charge goes in as the discount: 100 on the bill and 90 charged give
    // 10. The items of the whole bill then replace those of the first order.
    return first.asPaid(first.hasTaxes, charged, bill.grandTotal - charged, result.taxMultiplier())
        .copyWith({.items = bill.allItems()});
}

std::optional<orders::OrderModel> receiptFromInvoice(const TablePaymentResult& result, const TableSessionModel& bill,
                                                     double charged)
{
    if (result.invoice.empty())
        return std::nullopt;
    try {
        const orders::OrderModel order = orders::OrderModel::fromJson(result.invoice);
        if (order.items.isEmpty())
            return std::nullopt;
        // The bill's orders decide when there are any; otherwise a tax amount above nought is
        // enough, even if the invoice's order is not marked as taxed.
        const bool hasTaxes =
            bill.orders.isEmpty() ? order.hasTaxes || result.taxesAmount() > 0 : bill.orders.front().hasTaxes;
        return order.asPaid(hasTaxes, charged, result.couponDiscount(), result.taxMultiplier());
    } catch (const JsonError& error) {
        printerLog("🧾 PAY-TABLE: invoice parse failed: ", error);
        return std::nullopt;
    }
}

/// The numbers that people know the floor and the table by, in place of their ids.
Json readableDineIn(const TableSessionModel& bill)
{
    return {{"floor", {{"number", bill.floorNumber.value_or(QString{})}}}, {"table", {{"number", bill.number}}}};
}

orders::OrderChanges tenderOf(const TablePayment& payment)
{
    // Any type other than the two below counts as paid wholly by network.
    orders::OrderChanges tender{
        .cashPaid = 0, .networkPaid = payment.total, .paymentType = payment.paymentType, .remainingCash = 0};
    if (payment.paymentType == "cash") {
        const double cash = payment.cashTendered();
        tender.cashPaid = cash;
        tender.networkPaid = 0;
        // For a total of 87.50, 100 in cash leaves 12.50 and 80 leaves 0, not -7.50. The change
        // can't exceed the cash handed over either.
        tender.remainingCash = std::max(0.0, std::min(toHalala(cash - payment.total), cash));
    } else if (payment.paymentType == "cash-card") {
        tender.cashPaid = payment.cashPaid;
        tender.networkPaid = payment.networkPaid;
    }
    return tender;
}

} // namespace

std::optional<double> crossCheckInvoice(const TablePaymentResult& result, const TableSessionModel& bill, double charged)
{
    const bool statesTotal = result.bookedTotal() > 0;
    const auto expected = statesTotal ? result.bookedTotal() : recomputedTotal(result, bill);
    if (!expected || orders::isSameAmount(*expected, charged))
        return std::nullopt;

    printerLog("🧾 TABLE RECEIPT: charged ", toFixed(charged, 3), " but the pay invoice books ", toFixed(*expected, 3),
               " (coupon ", toFixed(result.couponDiscount(), 3), ", points ", toFixed(result.pointsDiscount(), 3),
               ") — the receipt prints the amount charged");
    // With 100.00 charged, a booked 100.01 returns nothing and 100.02 is returned. A recomputed
    // total is only logged, since the invoice did not state it.
    return statesTotal && std::abs(*expected - charged) > largestRoundingDifference ? expected : std::nullopt;
}

std::optional<orders::OrderModel> receiptOrderOf(const TablePaymentResult& result, const TableSessionModel& bill,
                                                 const TablePayment& payment)
{
    const auto order = bill.allItems().isEmpty() ? receiptFromInvoice(result, bill, payment.total)
                                                 : receiptFromBill(result, bill, payment.total);
    if (!order)
        return std::nullopt;
    // The QR comes from the payment's result even when the rest of the receipt is built from the
    // bill.
    return order->copyWith(tenderOf(payment))
        .copyWith({.dineIn = readableDineIn(bill), .zatcaQrData = result.signedQr()});
}

} // namespace vantrel::tables
