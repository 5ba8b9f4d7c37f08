#pragma once

#include "features/orders/domain/order_model.h"

namespace vantrel::tables {

/// How a table's bill is paid.
struct TablePayment {
    std::optional<QString> couponCode;
    /// "cash", "card" or "cash-card".
    QString paymentType;
    /// The card terminal's reference number.
    std::optional<QString> rrn;
    std::optional<QString> transactionId;
    double cashPaid = 0;
    double networkPaid = 0;
    /// What is charged, after the coupon.
    double total = 0;

    /// What a cash payment hands over: the exact total when no amount was typed.
    double cashTendered() const { return cashPaid > 0 ? cashPaid : total; }
};

/// The bill as the cashier saw it; a payment of any other is refused.
struct ExpectedBill {
    std::optional<QString> groupId;
    double total = 0;
};

/// The answer to the payment of a table's bill.
struct TablePaymentResult {
    bool success = false;
    /// An object, or null when the answer has none.
    Json invoice;
    /// Set when the server opened a payment session instead of booking the bill.
    std::optional<QString> groupPaymentSessionId;
    /// The order to print.
    std::optional<orders::OrderModel> receiptOrder;
    /// What the server booked, when that is not what was charged.
    std::optional<double> bookedOther;

    /// Takes the whole answer. Throws `JsonError`.
    static TablePaymentResult fromJson(const Json& answer);

    std::optional<QString> signedQr() const;
    double couponDiscount() const;
    double pointsDiscount() const;
    double taxMultiplier() const;
    double taxesAmount() const;
    double baseSubtotal() const;
    double total() const;
    /// The total less the discounts; 0 when the invoice does not tell.
    double bookedTotal() const;
};

} // namespace vantrel::tables
