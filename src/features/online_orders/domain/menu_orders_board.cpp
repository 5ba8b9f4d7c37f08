/*
 * Sorts orders into the tabs of the board from their status and progress, and keeps a tab's list
 * in step with a changed order. `tabOf` is the single rule that the other two functions build on.
 */
#include "features/online_orders/domain/menu_orders_board.h"

#include <algorithm>

namespace vantrel::online_orders {

MenuOrdersTab tabOf(const orders::OrderModel& order)
{
    static const QStringList ended{"cancelled", "canceled", "rejected", "returned", "refunded", "failed"};
    const QString status = order.status.toLower();
    if (status == "new" || status == "pending")
        return MenuOrdersTab::waiting;
    // Tested before the delivered states, so a refunded order whose progress is "delivered" counts
    // as cancelled, not completed.
    if (ended.contains(status) || order.progress == "cancelled")
        return MenuOrdersTab::cancelled;
    const bool handedOver =
        status == "completed" || status == "delivered" || order.progress == "delivered" || order.progress == "received";
    return handedOver ? MenuOrdersTab::completed : MenuOrdersTab::current;
}

std::optional<QString> nextStageOf(const orders::OrderModel& order)
{
    if (tabOf(order) != MenuOrdersTab::current)
        return std::nullopt;
    if (order.progress == "finished" || order.progress == "delivering")
        return "delivered";
    // An order without progress starts at "preparing", then goes to "finished" and from there to
    // "delivered".
    return order.progress == "preparing" ? "finished" : "preparing";
}

void placeOrder(QList<orders::OrderModel>& list, MenuOrdersTab tab, const orders::OrderModel& order, bool mayAdd)
{
    const bool belongs = tabOf(order) == tab;
    const auto listed = std::ranges::find(list, order.id, &orders::OrderModel::id);
    if (listed != list.end()) {
        if (belongs)
            *listed = order;
        else
            list.erase(listed);
    } else if (belongs && mayAdd) {
        // Finds the first order that is not newer. With times 30, 20 and 10 listed, a new 20 goes
        // in at index 1, ahead of its equal; an order older than all goes to the end.
        const auto older =
            std::ranges::find_if(list, [&](const orders::OrderModel& other) { return other.time <= order.time; });
        list.insert(older, order);
    }
}

} // namespace vantrel::online_orders
