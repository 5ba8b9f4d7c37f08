#pragma once

#include "features/orders/domain/order_entity.h"

namespace vantrel::tables {

/// A table's open bill as the server reports it.
struct TableSessionModel {
    /// The table's id.
    QString id;
    QString floorId;
    QString number;
    std::optional<QString> floorNumber;
    int chairsCount = 0;
    bool occupied = false;
    std::optional<qint64> occupiedAt;
    std::optional<QString> currentGroupId;
    double grandTotal = 0;
    std::optional<orders::OrderCustomer> customer;
    /// The rounds that were neither cancelled nor returned.
    QList<orders::OrderModel> orders;

    /// Takes the whole current-orders answer. Throws `JsonError`.
    static TableSessionModel fromJson(const Json& answer);

    QList<orders::OrderItemModel> allItems() const;

    bool operator==(const TableSessionModel&) const = default;
};

/// A table's open bill as the screens see it.
struct TableSessionEntity {
    QString id;
    QString floorId;
    QString number;
    std::optional<QString> floorNumber;
    int chairsCount = 0;
    bool occupied = false;
    std::optional<qint64> occupiedAt;
    std::optional<QString> currentGroupId;
    double grandTotal = 0;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    QList<orders::OrderEntity> orders;

    bool operator==(const TableSessionEntity&) const = default;
};

TableSessionEntity toEntity(const TableSessionModel& bill);

/// More items for a table's bill.
struct TableRound {
    std::optional<QString> branchId;
    /// An object, or null for no customer.
    Json customer;
    QString floorId;
    /// The list of lines as the cart builds it.
    Json items;
    std::optional<QString> notes;
    QString tableId;
    /// Sent on the header a sale's key travels on, so that a round sent again after its answer was lost is booked
    /// once. The round keeps it until it is booked or dropped; empty sends none.
    QString idempotencyKey;
};

} // namespace vantrel::tables
