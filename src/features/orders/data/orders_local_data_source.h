#pragma once

#include "core/database/database_helper.h"
#include "features/orders/domain/order_model.h"

namespace vantrel::orders {

/// The history's share of `orders_cache`. Rows whose id begins with "menu_" belong to the online orders.
class OrdersLocalDataSource {
public:
    explicit OrdersLocalDataSource(DatabaseHelper& db) : db_(db) {}

    /// Never fails.
    Task<> cacheOrders(QList<OrderModel> orders);
    /// The newest first. Throws when the database or a row fails.
    Task<QList<OrderModel>> loadCachedOrders(std::optional<QString> branchId, std::optional<QString> status);

private:
    DatabaseHelper& db_;
};

} // namespace vantrel::orders
