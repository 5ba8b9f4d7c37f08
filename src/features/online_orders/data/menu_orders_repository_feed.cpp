/*
 * Handles what the server pushes over the web socket. A message is either a whole order, which
 * goes straight to `onOrderPushed`, or an update that names only an id, a stage and a status,
 * which is first applied to the listed order or, for an unknown one, may lead to a fetch. Both
 * ways store the order with `take` and end in `announceAccepted`, which lets an order through once
 * although the poll and the user's actions report it too.
 */
#include "core/network/web_socket_client.h"
#include "features/online_orders/data/menu_orders_repository_impl.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/kitchen_print_policy.h"

namespace vantrel::online_orders {
namespace {

// No progress, an empty one and "pending" all mean that work has not begun; any other word,
// "delivered" included, counts as under way.
bool isUnderWay(const std::optional<QString>& progress)
{
    return progress && !progress->isEmpty() && progress != "pending";
}

} // namespace

void MenuOrdersRepositoryImpl::listenToWebSocket(WebSocketClient& feed)
{
    feed_ = feed.menuOrdersMessages().listen([this](const Json& message) { onMessage(message); });
}

void MenuOrdersRepositoryImpl::onMessage(const Json& message)
{
    // `isOwnBranch`, `take` and `onOrderPushed` use `service_` without checking it.
    if (!service_)
        return;
    if (json::at(message, "messageType") == "order-update") {
        if (const auto id = orders::nonEmpty(json::at(message, "_id")))
            spawn(onOrderUpdated(
                *id, {.progress = orders::textAt(message, "progress"), .status = orders::textAt(message, "status")}));
    } else if (const Json& pushed = json::at(message, "order"); pushed.is_object()) {
        if (const auto order = parseMenuOrder(pushed); order && isOwnBranch(*order))
            onOrderPushed(*order);
    }
}

void MenuOrdersRepositoryImpl::onOrderPushed(const orders::OrderModel& order)
{
    // Looked up before `take`, which replaces the listed state; afterwards `wasWaiting` could not
    // be told.
    const auto before = find(order.id);
    take(order);
    if (tabOf(order) == MenuOrdersTab::waiting)
        noticeWaiting();
    if (tabOf(order) != MenuOrdersTab::current)
        return;

    // Later changes of an order say "accepted" too, and must not print one that was accepted before the till started.
    const bool wasWaiting = before && tabOf(*before) == MenuOrdersTab::waiting;
    const bool arrivesAccepted = !isUnderWay(order.progress) && !service_->accepted.contains(order.id) &&
                                 printer::KitchenPrintPolicy::isRecentEnoughToPrint(order.time, now());
    // An order that already sounded while it was waiting does not sound again on acceptance.
    if (arrivesAccepted && service_->alerted.add(order.id))
        alert_.sound();
    // An order seen waiting is announced however old it is; the age limit applies only to one that
    // turns up already accepted.
    if (wasWaiting || arrivesAccepted)
        announceAccepted(order);
}

Task<> MenuOrdersRepositoryImpl::onOrderUpdated(QString id, orders::OrderChanges changes)
{
    if (const auto known = find(id)) {
        // The message does not say that the order is paid, but a delivered one is, as in
        // `updateProgress`.
        if (changes.progress == "delivered")
            changes.paid = true;
        onOrderPushed(known->copyWith(changes));
        co_return;
    }

    // The message names no branch and no lines, so an acceptance of an order that is not listed needs a look.
    if (changes.status != "accepted" || isUnderWay(changes.progress) || service_->accepted.contains(id))
        co_return;
    // Kept to notice after the fetch that another user or branch is being served.
    const auto service = service_;
    const auto order = co_await fetchOrderDetails(id);
    if (service != service_ || !order || !isOwnBranch(*order) || tabOf(*order) != MenuOrdersTab::current)
        co_return;
    // If the order got listed during the fetch, that state may be newer than this answer and
    // stays.
    if (!find(id))
        take(*order);
    announceAccepted(*order);
}

} // namespace vantrel::online_orders
