#pragma once

#include "core/database/database_helper.h"
#include "features/orders/domain/order_model.h"

namespace vantrel::orders {

/// The table `orders_cache`. Rows whose id begins with "menu_" belong to the online orders, the rest to the history.
class OrdersLocalDataSource {
public:
    explicit OrdersLocalDataSource(DatabaseHelper& db) : db_(db) {}

    /// Never fails.
    Task<> cacheOrders(QList<OrderModel> orders);
    /// The newest first. Throws when the database or a row fails.
    Task<QList<OrderModel>> loadCachedOrders(std::optional<QString> branchId, std::optional<QString> status);

    /// The same two for the online orders.
    Task<> cacheMenuOrders(QList<OrderModel> orders);
    Task<QList<OrderModel>> loadCachedMenuOrders(const QStringList& branchIds);

private:
    Task<> store(QList<OrderModel> orders, QString idPrefix);
    Task<QList<OrderModel>> load(const QString& sql, const SqlArguments& arguments);

    DatabaseHelper& db_;
};

} // namespace vantrel::orders
