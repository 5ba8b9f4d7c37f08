/*
 * Turns the server's answer about one table into a bill model, and that model into the entity.
 * fromJson reads the table with its optional floor and customer, then keeps the orders that have
 * not ended. toEntity copies the result, so the entity also holds open orders only. Numbers are
 * read leniently, whether they arrive as numbers or as text.
 */
#include "features/orders/domain/table_session.h"

#include "features/orders/domain/order_values.h"

namespace vantrel::orders {
namespace {

std::optional<qint64> asInteger(const Json& value)
{
    // Going through asNumber first lets a count sent as the text "4" be read like the number 4.
    return json::truncated(Json(asNumber(value)));
}

bool isEnded(const Json& order)
{
    // The status is lowered before the test, so "Returned" counts as ended too. Both spellings of
    // cancelled are listed, and an order without a status counts as open.
    static const QStringList ended{"returned", "canceled", "cancelled", "refunded"};
    return ended.contains(textAt(order, "status").value_or(QString{}).toLower());
}

} // namespace

TableSessionModel TableSessionModel::fromJson(const Json& answer)
{
    const Json& table = json::expectObject(json::at(answer, "table"), "table");
    const Json* floor = json::optionalObject(table, "floor");
    const Json* customer = json::optionalObject(table, "customer");
    // Used only when the table has no floorId of its own; if both are missing, the id becomes an
    // empty text.
    const auto nestedFloorId = floor ? textAt(*floor, "_id") : std::nullopt;

    TableSessionModel bill{
        .id = textAt(table, "_id").value_or(QString{}),
        .floorId = textAt(table, "floorId").value_or(nestedFloorId.value_or(QString{})),
        .number = textAt(table, "number").value_or(QString{}),
        .floorNumber = floor ? textAt(*floor, "number") : std::nullopt,
        .chairsCount = static_cast<int>(asInteger(json::at(table, "chairsCount")).value_or(0)),
        .occupied = json::valueOr<bool>(table, "occupied"),
        .occupiedAt = asInteger(json::at(table, "occupiedAt")),
        .currentGroupId = textAt(table, "currentGroupId"),
        .grandTotal = asMoney(json::at(table, "grandTotal")),
        .customer = customer ? std::optional{OrderCustomer::fromJson(*customer)} : std::nullopt,
    };
    // Ended orders are left out of the list, but grandTotal above is the answer's own figure and
    // is not recalculated from the orders kept here.
    for (const Json& order : json::list(table, "orders")) {
        if (!isEnded(order))
            bill.orders.append(OrderModel::fromJson(order));
    }
    return bill;
}

// Items follow the order of the orders, and equal items from two orders stay separate lines.
QList<OrderItemModel> TableSessionModel::allItems() const
{
    QList<OrderItemModel> items;
    for (const OrderModel& order : orders)
        items.append(order.items);
    return items;
}

TableSessionEntity toEntity(const TableSessionModel& bill)
{
    // Of the customer only the name and the phone are carried over; both are empty when the table
    // has no customer.
    TableSessionEntity entity{
        .id = bill.id,
        .floorId = bill.floorId,
        .number = bill.number,
        .floorNumber = bill.floorNumber,
        .chairsCount = bill.chairsCount,
        .occupied = bill.occupied,
        .occupiedAt = bill.occupiedAt,
        .currentGroupId = bill.currentGroupId,
        .grandTotal = bill.grandTotal,
        .customerName = bill.customer ? bill.customer->name : std::nullopt,
        .customerPhone = bill.customer ? bill.customer->phone : std::nullopt,
    };
    for (const OrderModel& order : bill.orders)
        entity.orders.append(toEntity(order));
    return entity;
}

} // namespace vantrel::orders
