/*
 * Keeps orders as JSON rows in `orders_cache` and reads them back. Both write methods end in
 * `store` and differ only in the id prefix; both read methods build a query and hand it to `load`.
 * The prefix gives an online order and a history order with the same id separate rows. Orders are
 * rebuilt from `order_data` alone, while the id, status, branch and time columns serve the filters
 * and the sort.
 */
#include "features/orders/data/orders_local_data_source_impl.h"

#include "runtime/best_effort.h"

namespace vantrel::orders {
namespace {

// The prefix goes into the row's key only. The JSON keeps the bare id, so a loaded order has the
// id it was cached with.
SqlRecord rowOf(const OrderModel& order, const QString& idPrefix)
{
    return {{"id", QString{idPrefix + order.id}},
            {"order_id", order.orderId},
            {"order_data", json::encode(order.toJson())},
            {"status", order.status},
            {"branch_id", order.branch ? std::optional{order.branch->id} : std::nullopt},
            {"created_at", order.time}};
}

} // namespace

Task<> OrdersLocalDataSourceImpl::cacheOrders(QList<OrderModel> orders)
{
    return store(std::move(orders), {});
}

Task<> OrdersLocalDataSourceImpl::cacheMenuOrders(QList<OrderModel> orders)
{
    return store(std::move(orders), "menu_");
}

Task<> OrdersLocalDataSourceImpl::store(QList<OrderModel> orders, QString idPrefix)
{
    if (orders.isEmpty())
        co_return;
    const auto write = [orders, idPrefix](SqlConnection& db) {
        // All rows share one transaction, and a row that conflicts with a stored one replaces it.
        for (const OrderModel& order : orders)
            db.insert("orders_cache", rowOf(order, idPrefix), OnConflict::Replace);
    };
    co_await bestEffort("Caching the orders", db_.transaction(write));
}

Task<QList<OrderModel>> OrdersLocalDataSourceImpl::loadCachedOrders(std::optional<QString> branchId,
                                                                    std::optional<QString> status)
{
    QString sql = "SELECT order_data FROM orders_cache WHERE id NOT LIKE 'menu_%'";
    SqlArguments arguments;
    // Each optional condition adds its placeholder and its argument together, because the
    // arguments are bound by position.
    if (status) {
        sql += " AND status = ?";
        arguments.emplace_back(*status);
    }
    // An empty branch id means no branch filter, whereas an empty status is compared as it stands.
    if (branchId && !branchId->isEmpty()) {
        sql += " AND branch_id = ?";
        arguments.emplace_back(*branchId);
    }
    sql += " ORDER BY created_at DESC LIMIT 50";
    return load(sql, arguments);
}

Task<QList<OrderModel>> OrdersLocalDataSourceImpl::loadCachedMenuOrders(const QStringList& branchIds)
{
    return load("SELECT order_data FROM orders_cache WHERE id LIKE 'menu_%' AND branch_id IN (" +
                    sqlPlaceholders(branchIds.size()) + ") ORDER BY created_at DESC LIMIT 200",
                SqlArguments(branchIds.begin(), branchIds.end()));
}

Task<QList<OrderModel>> OrdersLocalDataSourceImpl::load(const QString& sql, const SqlArguments& arguments)
{
    // This is no coroutine, and the callers' query and arguments are gone once they return the
    // task, so the lambda must own copies.
    return db_.run([sql, arguments](SqlConnection& db) {
        QList<OrderModel> orders;
        db.forEach(sql, arguments, [&](const SqlRow& row) {
            orders.append(OrderModel::fromJson(json::parse(row.text("order_data").value_or(QString{}))));
        });
        return orders;
    });
}

} // namespace vantrel::orders
