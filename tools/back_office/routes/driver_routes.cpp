/*
 * Serves drivers their assigned online orders: the open ones, the delivered ones, the steps of a
 * delivery and an invoice. The lists come from assignedOrders, while update and the driver's
 * invoice go through ownOrder, which refuses orders of other drivers. A delivery goes from
 * "finished" to "delivering" in update itself and from there to "delivered" through
 * advanceOnlineOrder, which also settles an unpaid order.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

bool isAssignedTo(const Json& order, const User& user)
{
    return textAt(order, "assignedDriver") == user.id;
}

/// The order of the path, when the caller is its driver.
Json& ownOrder(const Call& call)
{
    Json& order = orderInPath(call, true);
    if (!isAssignedTo(order, *call.user))
        throw Refusal{403, "This order is not yours.", "هذا الطلب ليس من طلباتك."};
    return order;
}

// Splits the caller's orders in two by progress alone: board asks for those not delivered, history
// for the delivered. The pointers lead into state.onlineOrders and hold only while no order is
// added to it.
std::vector<const Json*> assignedOrders(const Call& call, bool delivered)
{
    std::vector<const Json*> orders;
    for (const Json& order : call.state.onlineOrders) {
        if (isAssignedTo(order, *call.user) && (textAt(order, "progress") == "delivered") == delivered)
            orders.push_back(&order);
    }
    return orders;
}

Reply board(Call& call)
{
    return successWithRows("orders", assignedOrders(call, false));
}

Reply history(Call& call)
{
    std::vector<const Json*> orders = assignedOrders(call, true);
    // Newest first; orders with equal times keep the order in which they are stored.
    std::ranges::stable_sort(orders, std::greater{}, [](const Json* order) { return numberAt(*order, "time"); });
    return success(pageOf(call.request, "orders", orders.size(), [&](std::size_t i) { return *orders[i]; }));
}

/// "delivering" starts a delivery, and while it lasts reports where the driver is.
Reply update(Call& call)
{
    Json& order = ownOrder(call);
    const std::string wanted = textAt(call.body(), "progress");
    const std::string progress = textAt(order, "progress");
    if (!isLive(order))
        throw Refusal{422, "This order has ended.", "هذا الطلب منتهٍ ولا يمكن تغييره."};
    // Accepts "delivering" again while the delivery lasts, so a driver's app can repeat the same
    // request to send new positions.
    if (wanted == "delivering" && (progress == "finished" || progress == "delivering")) {
        const Json& lat = field(call.body(), "lat");
        const Json& lng = field(call.body(), "lng");
        // A position is optional: without two numbers nothing is recorded, yet the delivery still
        // starts.
        if (lat.is_number() && lng.is_number())
            call.state.locationReports.push_back(
                {textAt(order, "_id"), call.user->id, lat.get<double>(), lng.get<double>(), call.now});
        // Only the first request changes the order and is announced; the repeats just add a
        // position.
        if (progress == "finished") {
            order["progress"] = "delivering";
            announceChange(call, order);
        }
    } else if (wanted == "delivered" && progress == "delivering") {
        // Reached only from "delivering", so a "finished" order cannot jump straight to
        // "delivered".
        advanceOnlineOrder(call, order, "delivered");
    } else {
        throw Refusal{422, "This order cannot move to that stage.", "لا يمكن نقل الطلب إلى هذه المرحلة."};
    }
    return success({{"order", order}});
}

Reply invoiceOf(const Call& call, const Json& order)
{
    // The type has to be given, but its value has no effect on the invoice.
    if (call.param("type").empty())
        throw Refusal{422, "The order type is missing.", "نوع الطلب مفقود."};
    Json items = Json::array();
    for (const Json& line : field(order, "items")) {
        items.push_back({{"nameAR", field(line, "nameAR")},
                         {"nameEN", field(line, "nameEN")},
                         {"quantity", field(line, "quantity")},
                         {"totalPriceWithTaxes", field(line, "totalPriceWithTaxes")}});
    }
    return success({{"invoice",
                     {{"invoiceId", "INV-" + field(order, "orderId").dump()},
                      {"items", items},
                      {"subtotal", field(order, "subtotal")},
                      {"taxes", field(order, "taxesAmount")},
                      {"total", field(order, "total")},
                      {"taxNumber", field(call.state.restaurant, "taxNumber")}}}});
}

} // namespace

// The routes ask only for a signed-in user; that the order belongs to the driver is checked by
// ownOrder within the handlers.
void addDriverRoutes(Router& router)
{
    // Before "/dashboard/orders/*", which would take "driver" for an order's id.
    router.add("GET /dashboard/orders/driver", Access::SignedIn, board);
    router.add("GET /dashboard/orders/driver/history", Access::SignedIn, history);
    router.add("PUT /dashboard/orders/driver/*/update", Access::SignedIn, update);
    router.add("GET /dashboard/orders/driver/*/invoice", Access::SignedIn,
               [](Call& call) { return invoiceOf(call, ownOrder(call)); });
    router.add("GET /dashboard/orders/*/invoice", Access::SignedIn,
               [](Call& call) { return invoiceOf(call, orderInPath(call, true)); });
}

} // namespace vantrel::back_office
