/*
 * Reads a table's open bill from the server's current-orders answer and turns it into the form the
 * screens use. `fromJson` demands a table object, fills in what the table lacks and drops ended
 * rounds, so `allItems` and `toEntity` see only the rounds that remain. The grand total is the
 * server's own figure and is not summed from those rounds.
 */
#include "features/tables/domain/table_session.h"

#include "features/orders/domain/order_values.h"

namespace vantrel::tables {
namespace {

std::optional<qint64> asInteger(const Json& value)
{
    return json::truncated(Json(orders::asNumber(value)));
}

bool isEnded(const Json& order)
{
    static const QStringList ended{"returned", "canceled", "cancelled", "refunded"};
    // Compared in lower case, so "Cancelled" counts as ended too. A round without a status does
    // not, and stays on the bill.
    return ended.contains(orders::textAt(order, "status").value_or(QString{}).toLower());
}

} // namespace

TableSessionModel TableSessionModel::fromJson(const Json& answer)
{
    // The one part the answer cannot do without: if "table" is no object, this throws before any
    // field is read.
    const Json& table = json::expectObject(json::at(answer, "table"), "table");
    const Json* floor = json::optionalObject(table, "floor");
    const Json* customer = json::optionalObject(table, "customer");
    const auto nestedFloorId = floor ? orders::textAt(*floor, "_id") : std::nullopt;

    // The floor id is taken from the table's own floorId, else from the nested floor's _id, else
    // it is "". A table that sends only a floor with _id "f2" therefore still gets "f2".
    TableSessionModel bill{
        .id = orders::textAt(table, "_id").value_or(QString{}),
        .floorId = orders::textAt(table, "floorId").value_or(nestedFloorId.value_or(QString{})),
        .number = orders::textAt(table, "number").value_or(QString{}),
        .floorNumber = floor ? orders::textAt(*floor, "number") : std::nullopt,
        .chairsCount = static_cast<int>(asInteger(json::at(table, "chairsCount")).value_or(0)),
        .occupied = json::valueOr<bool>(table, "occupied"),
        .occupiedAt = asInteger(json::at(table, "occupiedAt")),
        .currentGroupId = orders::textAt(table, "currentGroupId"),
        .grandTotal = orders::asMoney(json::at(table, "grandTotal")),
        .customer = customer ? std::optional{orders::OrderCustomer::fromJson(*customer)} : std::nullopt,
    };
    for (const Json& order : json::list(table, "orders")) {
        // Filtered before the order is parsed, so an ended round is never read in full.
        if (!isEnded(order))
            bill.orders.append(orders::OrderModel::fromJson(order));
    }
    return bill;
}

QList<orders::OrderItemModel> TableSessionModel::allItems() const
{
    // Items follow the order of the rounds and are not merged: a dish ordered in two rounds
    // appears twice.
    QList<orders::OrderItemModel> items;
    for (const orders::OrderModel& order : orders)
        items.append(order.items);
    return items;
}

// The customer is flattened to a name and a phone, so a bill without a customer looks the same
// here as one whose customer has neither.
TableSessionEntity toEntity(const TableSessionModel& bill)
{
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
    for (const orders::OrderModel& order : bill.orders)
        entity.orders.append(toEntity(order));
    return entity;
}

} // namespace vantrel::tables
