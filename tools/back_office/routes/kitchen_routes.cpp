/*
 * Shows chefs the accepted orders of their branch and lets them report progress. Till and online
 * orders pass through the same kitchenOrders, which board calls for orders still in the kitchen
 * and history for those handed over. The "orderType" that withKind adds tells the two kinds apart.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// Any one of the three is enough, so a "completed" order counts as handed over whatever its
// progress says.
bool isHandedOver(const Json& order)
{
    const std::string progress = textAt(order, "progress");
    return progress == "received" || progress == "delivered" || textAt(order, "status") == "completed";
}

/// The chef's own branch; every branch for a chef who works in all of them.
bool inChefsBranch(const Call& call, const Json& order)
{
    return call.user->branchId.empty() || branchIdOf(order) == call.user->branchId;
}

/// The tills' orders first, then the online ones, each list oldest first: a bill's rounds one by one.
std::vector<const Json*> kitchenOrders(const Call& call, bool handedOver)
{
    std::vector<const Json*> found;
    for (const std::vector<Json>* list : {&call.state.orders, &call.state.onlineOrders}) {
        for (const Json& order : *list) {
            // An online order that still awaits its answer is not "accepted" and so stays out of
            // the kitchen.
            if (inChefsBranch(call, order) && isLive(order) && textAt(order, "status") == "accepted" &&
                isHandedOver(order) == handedOver)
                found.push_back(&order);
        }
    }
    return found;
}

Json withKind(const Json& order)
{
    // Works on a copy, so the added "orderType" reaches the reply and not the stored order.
    Json sent = order;
    sent["orderType"] = isOnline(order) ? "order" : "cashier-order";
    return sent;
}

Reply board(Call& call)
{
    Json orders = Json::array();
    for (const Json* order : kitchenOrders(call, false))
        orders.push_back(withKind(*order));
    return success({{"orders", std::move(orders)}});
}

Reply history(Call& call)
{
    std::vector<const Json*> orders = kitchenOrders(call, true);
    // Turns the kitchen's order round: the board keeps oldest first, the history shows newest
    // first.
    std::ranges::stable_sort(orders, std::greater{}, [](const Json* order) { return numberAt(*order, "time"); });
    return success(pageOf(call.request, "orders", orders.size(), [&](std::size_t i) { return withKind(*orders[i]); }));
}

Reply update(Call& call)
{
    const Json& body = call.body();
    // Anything but "cashier-order", even no type at all, is looked up among the online orders.
    Json& order = orderInPath(call, textAt(body, "type") != "cashier-order");
    const std::string progress = textAt(body, "progress");
    if (!isLive(order) || (progress != "preparing" && progress != "finished" && progress != "received"))
        throw Refusal{422, "The order cannot move to that stage.", "لا يمكن نقل الطلب إلى هذه المرحلة."};
    // An order of another branch gets the answer 404, as if it did not exist, and this comes
    // before any change to it.
    if (!inChefsBranch(call, order))
        throw Refusal{404, "The order was not found.", "الطلب غير موجود."};
    // "received" also moves the order from the board to the history, since isHandedOver looks at
    // this field.
    order["progress"] = progress;
    announceChange(call, order);
    return success({{"order", withKind(order)}});
}

} // namespace

void addKitchenRoutes(Router& router)
{
    // Ahead of the online orders' "GET /dashboard/orders/*", which would take "chef" for an order's id.
    router.add("GET /dashboard/orders/chef", Access::SignedIn, board);
    router.add("GET /dashboard/orders/chef/history", Access::SignedIn, history);
    router.add("PUT /dashboard/orders/chef/*/update", Access::SignedIn, update);
}

} // namespace vantrel::back_office
