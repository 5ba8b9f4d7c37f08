#pragma once

#include "core/network/api_client.h"
#include "features/online_orders/domain/menu_orders_board.h"

namespace vantrel::online_orders {

struct MenuOrdersQuery {
    MenuOrdersTab tab = MenuOrdersTab::waiting;
    /// Empty for all branches.
    QString branchId;
    int page = 1;
    int length = 50;
};

struct MenuOrdersPage {
    QList<orders::OrderModel> orders;
    int totalPages = 1;
    int newCount = 0;
};

/// Nothing for a till's order, and for one that cannot be read.
std::optional<orders::OrderModel> parseMenuOrder(const Json& json);

/// The back office's online orders, one request each. A failure or a refusal throws.
class MenuOrdersDataSource {
public:
    explicit MenuOrdersDataSource(ApiClient& api) : api_(api) {}

    /// An order that cannot be read is left out.
    Task<MenuOrdersPage> fetchOrders(MenuOrdersQuery query);
    Task<std::optional<orders::OrderModel>> fetchOrderDetails(QString id);

    Task<> accept(const QString& id);
    Task<> reject(const QString& id);
    Task<> cancel(QString id);
    Task<> updateProgress(const QString& id, const QString& stage);
    Task<> changePaymentMethod(const QString& id, const QString& method);

private:
    Task<> update(QString id, Json body);

    ApiClient& api_;
};

} // namespace vantrel::online_orders
