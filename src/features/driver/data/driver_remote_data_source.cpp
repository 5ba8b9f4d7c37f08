/*
 * Fetches orders, history and invoices through the API client and sends stage changes, picking the
 * driver or the general path as each call runs. The reads pass the answer through `throwIfRefused`
 * before taking anything from it, so a refusal reaches the caller as an exception.
 * `updateProgress` turns exceptions into false instead.
 */
#include "features/driver/data/driver_remote_data_source.h"

#include "core/network/api_client.h"
#include "core/network/refusal.h"
#include "runtime/worker.h"

namespace vantrel::driver {
namespace {

constexpr auto ordersPath = "/dashboard/orders";
constexpr auto driverOrdersPath = "/dashboard/orders/driver";
constexpr auto driverHistoryPath = "/dashboard/orders/driver/history";

QList<DriverOrder> ordersIn(const Json& answer)
{
    return json::objects(answer, "orders", &DriverOrder::fromJson);
}

} // namespace

Task<QList<DriverOrder>> DriverRemoteDataSourceImpl::fetchAssignedOrders()
{
    GetOptions options;
    // The general endpoint is narrowed to current deliveries, with a length of 50; the driver's
    // own path goes without filters.
    if (!isDriverView_())
        options.queryParams = {{"status", "current"}, {"deliveryType", "delivery"}, {"length", 50}};
    Json answer = co_await api_.get(isDriverView_() ? driverOrdersPath : ordersPath, std::move(options));
    // Checked here, before the answer is moved into the worker's closure.
    throwIfRefused(answer);
    // Reading fifty orders took a poll's UI thread two times what showing them does; the answer is freed there too.
    co_return co_await runOnWorker([answer = std::move(answer)] { return ordersIn(answer); });
}

Task<DriverHistoryPage> DriverRemoteDataSourceImpl::fetchHistory(int page, int length)
{
    // Asked once, so that the filters and the path below cannot disagree.
    const bool driverView = isDriverView_();
    GetOptions options{.queryParams = {{"page", page}, {"length", length}}};
    if (!driverView) {
        options.queryParams.emplaceBack("status", "completed");
        options.queryParams.emplaceBack("deliveryType", "delivery");
    }
    const Json answer = co_await api_.get(driverView ? driverHistoryPath : ordersPath, std::move(options));
    throwIfRefused(answer);

    DriverHistoryPage result{.orders = ordersIn(answer)};
    if (const Json* pagination = json::optionalObject(answer, "pagination")) {
        json::optional<double>(*pagination, "page");
        json::optional<double>(*pagination, "totalItems");
        // Pagination without a page total counts as one page.
        result.totalPages = static_cast<int>(json::optionalTruncated(*pagination, "totalPages").value_or(1));
    }
    co_return result;
}

Task<bool> DriverRemoteDataSourceImpl::updateProgress(QString id, QString progress, QString orderType,
                                                      std::optional<double> lat, std::optional<double> lng)
{
    Json body{{"type", orderType}, {"progress", progress}};
    // A missing coordinate is left out of the body, not sent as null.
    if (lat)
        body["lat"] = *lat;
    if (lng)
        body["lng"] = *lng;
    try {
        const QString path = isDriverView_() ? ApiConstants::driverOrderUpdate(id) : ApiConstants::menuOrderUpdate(id);
        co_await api_.putChecked(path, std::move(body));
        co_return true;
    } catch (const std::exception& error) {
        debugPrint("A delivery stage was not taken: " + QString::fromUtf8(error.what()));
        co_return false;
    }
}

Task<Json> DriverRemoteDataSourceImpl::fetchInvoice(QString id, QString orderType)
{
    const QString path = isDriverView_() ? ApiConstants::driverOrderInvoice(id) : ApiConstants::menuOrderInvoice(id);
    const Json answer = co_await api_.get(path, {.queryParams = {{"type", queryComponent(orderType)}}});
    throwIfRefused(answer);
    const Json& invoice = json::at(answer, "invoice");
    // `invoice` refers into `answer`, so it is copied into the result before `answer` goes away.
    co_return invoice.is_object() ? invoice : Json::object();
}

} // namespace vantrel::driver
