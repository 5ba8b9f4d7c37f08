/*
 * Talks to the server about online orders, one HTTP request per method, and turns its JSON into
 * order models. Both reading methods pass records through `parseMenuOrder`, which drops till
 * orders and settles how an order counts as paid before anything else sees it. The changing
 * methods end in a request whose refused answer throws, so a caller that gets past the `co_await`
 * may treat the change as confirmed. No state is kept between calls.
 */
#include "features/online_orders/data/menu_orders_data_source.h"

#include "core/config/api_constants.h"
#include "core/network/refusal.h"
#include "core/utils/delivery_apps.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::online_orders {
namespace {

constexpr auto ordersPath = "/dashboard/orders";

QString orderPath(const QString& id)
{
    return QString{ordersPath} + '/' + pathSegment(id);
}

// These words, and the bodies of `accept` and `reject`, are assumptions: see docs/online-orders.md.
const char* statusWordOf(MenuOrdersTab tab)
{
    // Without a `default`, a compiler can point out a tab added later that has no word here.
    // `cancelled` leaves the switch so that each path ends in a return.
    switch (tab) {
    case MenuOrdersTab::waiting: return "new";
    case MenuOrdersTab::current: return "current";
    case MenuOrdersTab::completed: return "completed";
    case MenuOrdersTab::cancelled: break;
    }
    return "cancelled";
}

/// The record's default is "cash", which would book a card payment into the drawer.
QString paymentTypeOf(const orders::OrderModel& order)
{
    if (DeliveryApps::isApp(order.paymentType))
        return order.paymentType;
    // Has to come before `byCard`, which takes a swap of whatever kind for a card payment.
    if (order.swapMethod() == "cash")
        return "cash";
    const bool byCard = order.swapMethod() || orders::OrderModel::isPaidOnlineMenuMethod(order.menuPaymentMethod);
    return byCard ? "card" : order.menuPaymentMethod.value_or(order.paymentType);
}

} // namespace

std::optional<orders::OrderModel> parseMenuOrder(const Json& json)
{
    if (json::at(json, "orderType") == "cashier-order" || json::at(json, "orderSource") == "cashier")
        return std::nullopt;
    try {
        orders::OrderModel order = orders::OrderModel::fromJson(json);
        order.orderSource = "menu";
        order.type = orders::textAt(json, "deliveryType").value_or(order.type);
        // Set before `paymentTypeOf` and `isPaidOnlineMenuMethod` below, which both read it.
        order.menuPaymentMethod = orders::nonEmpty(json::firstOf(json, {"paymentMethod", "menuPaymentMethod"}));
        order.paymentType = paymentTypeOf(order);
        // Only ever raises the flag: an order that the record calls paid stays paid, whatever its
        // method.
        order.paid = order.paid || orders::OrderModel::isPaidOnlineMenuMethod(order.menuPaymentMethod);
        // Without an id the order could be neither found again nor answered, so it counts as
        // unreadable.
        if (!order.id.isEmpty())
            return order;
    } catch (const JsonError& error) {
        debugPrint("An online order cannot be read: " + error.message());
    }
    return std::nullopt;
}

Task<MenuOrdersPage> MenuOrdersDataSource::fetchOrders(MenuOrdersQuery query)
{
    QueryParams params{{"page", query.page}, {"length", query.length}, {"status", statusWordOf(query.tab)}};
    if (!query.branchId.isEmpty())
        params.emplaceBack("branches", queryComponent(query.branchId));
    const Json answer = co_await api_.get(ordersPath, {.queryParams = params, .conditional = true});
    throwIfRefused(answer);

    // An answer without these fields still gives a usable page: one page in total and no new
    // orders. At least 1 matters to `refresh`, which goes back to page `totalPages` when the one
    // shown is past the end.
    MenuOrdersPage page{
        .totalPages = std::max(1, json::as<int>(json::at(json::at(answer, "pagination"), "totalPages")).value_or(1)),
        .newCount = json::as<int>(json::at(json::at(answer, "meta"), "new")).value_or(0),
    };
    // Dropped records are not made up for, so a page may hold fewer orders than `length` although
    // more pages follow.
    for (const Json& element : json::list(answer, "orders")) {
        if (const auto order = parseMenuOrder(element))
            page.orders.append(*order);
    }
    co_return page;
}

Task<std::optional<orders::OrderModel>> MenuOrdersDataSource::fetchOrderDetails(QString id)
{
    const Json answer = co_await api_.get(orderPath(id));
    // An answer that does not say `success` gives nothing here instead of throwing; a failed
    // request still throws.
    co_return json::at(answer, "success") == true ? parseMenuOrder(json::at(answer, "order")) : std::nullopt;
}

Task<> MenuOrdersDataSource::accept(const QString& id)
{
    // Not a coroutine itself: `update` copies the id into its own parameter during this call, so
    // the reference need not outlive it.
    return update(id, {{"status", "accepted"}});
}

Task<> MenuOrdersDataSource::reject(const QString& id)
{
    return update(id, {{"status", "rejected"}});
}

Task<> MenuOrdersDataSource::cancel(QString id)
{
    throwIfRefused(co_await api_.post(orderPath(id) + "/cancel"));
}

Task<> MenuOrdersDataSource::updateProgress(const QString& id, const QString& stage)
{
    return update(id, {{"progress", stage}});
}

Task<> MenuOrdersDataSource::changePaymentMethod(const QString& id, const QString& method)
{
    return update(id, {{"paymentMethod", method}});
}

// Takes both by value because it is suspended during the request, when the caller's arguments may
// be gone.
Task<> MenuOrdersDataSource::update(QString id, Json body)
{
    throwIfRefused(co_await api_.put(ApiConstants::menuOrderUpdate(id), std::move(body)));
}

} // namespace vantrel::online_orders
