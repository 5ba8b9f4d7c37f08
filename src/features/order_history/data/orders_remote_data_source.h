#pragma once

#include "core/network/api_client.h"
#include "features/orders/domain/order_model.h"

namespace vantrel::order_history {

struct OrdersPage {
    QList<orders::OrderModel> orders;
    int page = 1;
    int totalPages = 1;
    int totalItems = 0;
};

/// The back office's orders of the tills, one request each. A failure, a refusal or an answer of another shape throws.
class OrdersRemoteDataSource {
public:
    explicit OrdersRemoteDataSource(ApiClient& api) : api_(api) {}

    Task<OrdersPage> fetchOrders(QueryParams query);
    Task<orders::OrderModel> fetchOrderDetails(QString id);
    Task<> cancelOrder(QString id, bool returned);
    Task<> updateOrderProgress(QString id, QString progress);
    Task<> returnTableBill(QString groupId);
    /// The spreadsheet's bytes.
    Task<QByteArray> exportOrders(QueryParams query);

private:
    ApiClient& api_;
};

} // namespace vantrel::order_history
