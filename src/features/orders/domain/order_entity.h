#pragma once

#include "features/orders/domain/order_model.h"

#include <QDateTime>

namespace vantrel::orders {

/// An order line as the table screens see it.
struct OrderItemEntity {
    std::optional<QString> nameAR;
    std::optional<QString> nameEN;
    int quantity = 1;
    double price = 0;
    double total = 0;
    std::optional<QString> notes;
    Json options;
    Json addons;

    /// Falls back to the other language.
    QString name(const QString& languageCode) const;
    QList<Json> selectedAddons() const;
    /// The chosen options of all groups, in order.
    QList<Json> selectedOptions() const;

    bool operator==(const OrderItemEntity&) const = default;
};

/// An order as the table screens see it.
struct OrderEntity {
    QString id;
    std::optional<QString> orderId;
    QString status;
    QString type;
    std::optional<QString> progress;
    QString paymentType;
    double total = 0;
    double subtotal = 0;
    QDateTime createdAt;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<double> couponDiscount;
    std::optional<double> totalDiscount;
    std::optional<QString> notes;
    QList<OrderItemEntity> items;

    bool operator==(const OrderEntity&) const = default;
};

OrderItemEntity toEntity(const OrderItemModel& item);
OrderEntity toEntity(const OrderModel& order);

} // namespace vantrel::orders
