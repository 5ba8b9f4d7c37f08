#pragma once

#include "runtime/json.h"

#include <QStringList>

namespace vantrel::orders {

/// One line of an order.
struct OrderItemModel {
    std::optional<QString> productId;
    std::optional<QString> nameAR;
    std::optional<QString> nameEN;
    int quantity = 1;
    double price = 0;
    double total = 0;
    /// The chosen option groups, each with its own "options" list, as received; null when absent.
    Json options;
    /// The add-on objects as received; null when absent.
    Json addons;
    std::optional<QString> notes;

    static OrderItemModel fromJson(const Json& json);
    Json toJson() const;

    /// Never falls back to the other language.
    QString getName(const QString& languageCode) const;

    bool operator==(const OrderItemModel&) const = default;
};

struct OrderCustomer {
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<double> walletBalance;

    static OrderCustomer fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const OrderCustomer&) const = default;
};

struct OrderBranch {
    QString id;
    QString nameAR;
    QString nameEN;

    static OrderBranch fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const OrderBranch&) const = default;
};

/// A delivery driver of the server's driver list.
struct MenuDriver {
    QString id;
    QString name;
    std::optional<QString> branchId;

    static MenuDriver fromJson(const Json& json);

    bool operator==(const MenuDriver&) const = default;
};

/// What `OrderModel::copyWith` replaces. An absent value keeps the field, so a copy never clears one.
struct OrderChanges {
    std::optional<QString> assignedDriver;
    std::optional<bool> cancellable;
    std::optional<double> cashPaid;
    std::optional<double> couponDiscount;
    std::optional<QString> createdBy;
    std::optional<OrderCustomer> customer;
    Json dineIn;
    std::optional<qint64> earnedPoints;
    std::optional<bool> hasTaxes;
    std::optional<QList<OrderItemModel>> items;
    std::optional<QString> kitchenNumber;
    std::optional<QString> menuPaymentMethod;
    std::optional<double> networkPaid;
    std::optional<bool> paid;
    std::optional<QString> paymentType;
    std::optional<QString> progress;
    std::optional<double> remainingCash;
    std::optional<QString> status;
    std::optional<double> subtotal;
    std::optional<double> taxesAmount;
    std::optional<double> total;
    std::optional<qint64> usedPoints;
    std::optional<QString> zatcaQrData;
};

struct VatSplit {
    double net = 0;
    double vat = 0;

    bool operator==(const VatSplit&) const = default;
};

struct DiscountedTotals {
    double net = 0;
    double vat = 0;
    double total = 0;

    bool operator==(const DiscountedTotals&) const = default;
};

/// Stands in when the server names no usable multiplier: 15 % VAT.
inline constexpr double defaultTaxMultiplier = 1.15;

/// The one order record: a sale, a history entry, an online order, a table's bill, a kitchen ticket.
struct OrderModel {
    QString id;
    std::optional<QString> orderId;
    std::optional<QString> restaurantId;
    std::optional<QString> customerId;
    QList<OrderItemModel> items;
    std::optional<OrderBranch> branch;
    double subtotal = 0;
    double total = 0;
    bool hasTaxes = false;
    double taxesAmount = 0;
    std::optional<QString> localTaxes;
    QString status = "accepted";
    std::optional<QString> progress;
    QString paymentType = "cash";
    bool paid = false;
    std::optional<double> cashPaid;
    std::optional<double> networkPaid;
    std::optional<double> remainingCash;
    QString type = "pickup";
    std::optional<OrderCustomer> customer;
    /// Unix seconds.
    qint64 time = 0;
    std::optional<QString> notes;
    std::optional<double> couponDiscount;
    std::optional<double> pointsDiscount;
    std::optional<qint64> earnedPoints;
    std::optional<qint64> usedPoints;
    std::optional<double> serviceFees;
    std::optional<double> groupServiceFees;
    /// A list as received; null when absent.
    Json customTaxes;
    /// An object as received; null when absent.
    Json dineIn;
    std::optional<bool> hasCoupon;
    std::optional<QString> couponId;
    std::optional<QString> couponCode;
    std::optional<bool> hasPoints;
    std::optional<double> totalDiscount;
    std::optional<double> itemsDiscount;
    /// A staff user id.
    std::optional<QString> createdBy;
    std::optional<QString> groupId;
    QStringList groupOrderIds;
    /// "cashier", "menu" for an online order, "held" or "held-addition" for a parked cart's kitchen ticket.
    QString orderSource = "cashier";
    std::optional<QString> menuPaymentMethod;
    std::optional<QString> menuOrderNumber;
    std::optional<QString> kitchenNumber;
    std::optional<QString> assignedDriver;
    std::optional<bool> invoiceReported;
    std::optional<bool> cancellable;
    std::optional<QString> zatcaQrData;

    /// A single order, or a table's whole bill when "orders" is a list that is not empty. Throws `JsonError`.
    static OrderModel fromJson(const Json& json);
    Json toJson() const;

    OrderModel copyWith(const OrderChanges& changes) const;
    /// The record as a paid table bill.
    OrderModel asPaid(bool withTaxes, double paidTotal, double discount, double taxMultiplier) const;
    /// Takes over what can change on the server after the sale.
    OrderModel withFreshDetails(const OrderModel& fresh) const;

    /// The floor's or table's number, else its id; empty when the order names neither.
    QString floorLabel() const;
    QString tableLabel() const;
    bool hasDineInData() const;

    /// "cash" or "network" for an online order that is paid on receipt.
    std::optional<QString> swapMethod() const;
    bool canSwapPaymentMethod() const;

    static bool isPaidOnlineMenuMethod(const std::optional<QString>& method);
    /// The e-invoice QR payload that the server signed.
    static std::optional<QString> signedQrOf(const Json& json);
    static VatSplit splitVat(bool hasTaxes, double amount, double taxMultiplier);
    static DiscountedTotals computeDiscountedTotals(bool hasTaxes, double baseSubtotal, double couponDiscount,
                                                    double pointsDiscount, double taxMultiplier, double serviceFees = 0,
                                                    double totalDiscount = 0);

    bool operator==(const OrderModel&) const = default;
};

} // namespace vantrel::orders
