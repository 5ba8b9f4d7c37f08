/*
 * Turns order records into the plain values that the table screens compare and show. `toEntity`
 * for an order converts its lines through the overload for items and flattens the customer into a
 * name and a phone. Options and add-ons stay JSON until an item is asked for its selection.
 */
#include "features/orders/domain/order_entity.h"

namespace vantrel::orders {
namespace {

// Elements that are not objects are dropped, so callers may look up keys in what is returned.
QList<Json> objectsIn(const Json& list)
{
    QList<Json> objects;
    for (const Json& element : json::elements(list)) {
        if (element.is_object())
            objects.append(element);
    }
    return objects;
}

} // namespace

QString OrderItemEntity::name(const QString& languageCode) const
{
    // Every code but "ar" counts as English. Only an absent name falls back; one that is present
    // but empty is returned as it is.
    const bool arabic = languageCode == "ar";
    return (arabic ? nameAR : nameEN).value_or((arabic ? nameEN : nameAR).value_or(QString{}));
}

QList<Json> OrderItemEntity::selectedAddons() const
{
    return objectsIn(addons);
}

QList<Json> OrderItemEntity::selectedOptions() const
{
    QList<Json> chosen;
    // The groups are flattened, so the result no longer tells which group an option came from.
    for (const Json& group : json::elements(options))
        chosen.append(objectsIn(json::at(group, "options")));
    return chosen;
}

OrderItemEntity toEntity(const OrderItemModel& item)
{
    return {
        .nameAR = item.nameAR,
        .nameEN = item.nameEN,
        .quantity = item.quantity,
        .price = item.price,
        .total = item.total,
        .notes = item.notes,
        .options = item.options,
        .addons = item.addons,
    };
}

OrderEntity toEntity(const OrderModel& order)
{
    // `time` holds Unix seconds, which Qt turns into a local date and time. Without a customer
    // both name and phone stay absent.
    OrderEntity entity{
        .id = order.id,
        .orderId = order.orderId,
        .status = order.status,
        .type = order.type,
        .progress = order.progress,
        .paymentType = order.paymentType,
        .total = order.total,
        .subtotal = order.subtotal,
        .createdAt = QDateTime::fromSecsSinceEpoch(order.time),
        .customerName = order.customer ? order.customer->name : std::nullopt,
        .customerPhone = order.customer ? order.customer->phone : std::nullopt,
        .couponDiscount = order.couponDiscount,
        .totalDiscount = order.totalDiscount,
        .notes = order.notes,
    };
    for (const OrderItemModel& item : order.items)
        entity.items.append(toEntity(item));
    return entity;
}

} // namespace vantrel::orders
