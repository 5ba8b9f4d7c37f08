#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/task.h"

namespace vantrel::orders {

/// The table `orders_cache`. Rows whose id begins with "menu_" belong to the online orders, the rest to the history.
class OrdersLocalDataSource {
public:
    virtual ~OrdersLocalDataSource() = default;

    /// Never fails.
    virtual Task<> cacheOrders(QList<OrderModel> orders) = 0;
    /// The newest first. Throws when the database or a row fails.
    virtual Task<QList<OrderModel>> loadCachedOrders(std::optional<QString> branchId,
                                                     std::optional<QString> status) = 0;

    /// The same two for the online orders.
    virtual Task<> cacheMenuOrders(QList<OrderModel> orders) = 0;
    virtual Task<QList<OrderModel>> loadCachedMenuOrders(const QStringList& branchIds) = 0;
};

} // namespace vantrel::orders
