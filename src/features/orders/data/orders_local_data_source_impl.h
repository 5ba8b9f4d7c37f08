/*
 * Declares the `OrdersLocalDataSource` that works on a `DatabaseHelper`, with one private path for
 * writing and one for reading that the history and the online orders share.
 */
#pragma once

#include "core/database/database_helper.h"
#include "features/orders/domain/orders_local_data_source.h"

namespace vantrel::orders {

class OrdersLocalDataSourceImpl : public OrdersLocalDataSource {
public:
    explicit OrdersLocalDataSourceImpl(DatabaseHelper& db) : db_(db) {}

    Task<> cacheOrders(QList<OrderModel> orders) override;
    Task<QList<OrderModel>> loadCachedOrders(std::optional<QString> branchId, std::optional<QString> status) override;
    Task<> cacheMenuOrders(QList<OrderModel> orders) override;
    Task<QList<OrderModel>> loadCachedMenuOrders(const QStringList& branchIds) override;

private:
    Task<> store(QList<OrderModel> orders, QString idPrefix);
    Task<QList<OrderModel>> load(const QString& sql, const SqlArguments& arguments);

    // Held by reference, so the helper must outlive this object and its running tasks.
    DatabaseHelper& db_;
};

} // namespace vantrel::orders
