/*
 * Turns each operation on the tills' orders into one request and its answer into models. Listing
 * and export share a path, so the same filters apply to both. The operations that change something
 * pass the answer to `throwIfRefused`, so a caller that gets past the await knows the change was
 * accepted.
 */
#include "features/order_history/data/orders_remote_data_source.h"
#include "features/orders/domain/order_requests.h"

#include "core/network/refusal.h"

namespace vantrel::order_history {
namespace {

constexpr auto ordersPath = "/dashboard/cashier/orders";
// An export gets its own limit, as building a spreadsheet can take far longer than listing a page.
constexpr Duration exportTimeout = 120s;

} // namespace

Task<OrdersPage> OrdersRemoteDataSource::fetchOrders(QueryParams query)
{
    const Json answer = co_await api_.get(ordersPath, {.queryParams = std::move(query)});
    // Checks the shape before anything is read from the list, so a malformed answer throws instead
    // of becoming a page.
    json::expectList(json::at(answer, "orders"), "orders");
    const Json& paging = json::at(answer, "pagination");
    co_return OrdersPage{
        .orders = json::objects(answer, "orders", orders::OrderModel::fromJson),
        .page = json::required<int>(paging, "page"),
        .totalPages = json::required<int>(paging, "totalPages"),
        .totalItems = json::required<int>(paging, "totalItems"),
    };
}

Task<orders::OrderModel> OrdersRemoteDataSource::fetchOrderDetails(QString id)
{
    const Json answer = co_await api_.get(ApiConstants::cashierOrder(id));
    co_return orders::OrderModel::fromJson(json::at(answer, "order"));
}

Task<> OrdersRemoteDataSource::cancelOrder(QString id, bool returned)
{
    throwIfRefused(co_await orders::requestOrderEnd(api_, id, returned));
}

Task<> OrdersRemoteDataSource::updateOrderProgress(QString id, QString progress)
{
    throwIfRefused(co_await api_.put(ApiConstants::cashierOrderUpdate(id), {{"progress", progress}}));
}

Task<> OrdersRemoteDataSource::returnTableBill(QString groupId)
{
    // The path names the bill, so the body is just an empty object.
    throwIfRefused(co_await api_.put(ApiConstants::groupedOrdersReturn(groupId), Json::object()));
}

Task<QByteArray> OrdersRemoteDataSource::exportOrders(QueryParams query)
{
    // This parameter is what makes the listing's path answer with a file. The task is handed on as
    // it is, without a coroutine of its own.
    query.emplaceBack("export", "xlsx");
    return api_.download(ordersPath, std::move(query), exportTimeout);
}

} // namespace vantrel::order_history
