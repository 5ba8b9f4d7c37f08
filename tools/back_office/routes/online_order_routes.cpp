/*
 * Takes online orders from their creation to their end: addOnlineOrder stores them, decide accepts
 * or rejects them, advanceOnlineOrder moves them on and cancel ends them. tabOf sorts each order
 * into one of four tabs, and the same tabs decide which steps are open to it: an answer needs
 * "new", a new stage needs "current". All of them work on the orders in state.onlineOrders. The
 * single-order route here matches any last path part, so the driver's and chef's routes have to be
 * added first.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"
#include "back_office/sample/restaurant.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// In halalas, so 10 riyals.
constexpr Halalas deliveryPrice = 1000;

bool isHandedOver(const std::string& progress)
{
    return progress == "delivered" || progress == "received";
}

/// The board's tab that lists the order.
std::string tabOf(const Json& order)
{
    const std::string status = textAt(order, "status");
    if (status == "new" || status == "pending")
        return "new";
    // Asked after the unanswered statuses and before the progress, so an order that has ended is
    // "cancelled" even if its progress says it was handed over.
    if (!isLive(order))
        return "cancelled";
    return isHandedOver(textAt(order, "progress")) ? "completed" : "current";
}

// Keeps the three payment fields in step. Methods that begin with "cash" give the type "cash", all
// others "card"; advanceOnlineOrder later reads this type to choose where the money is booked.
void setPaymentMethod(Json& order, const std::string& method)
{
    order.update({{"paymentMethod", method},
                  {"menuPaymentMethod", method},
                  {"paymentType", method.starts_with("cash") ? "cash" : "card"}});
}

Reply listOrders(Call& call)
{
    // A parameter that is absent allows every value; one given several times allows each of its
    // values.
    const auto allows = [&](const char* name, const std::string& value) {
        const QStringList wanted = call.request.params(name);
        return wanted.isEmpty() || wanted.contains(QString::fromStdString(value));
    };
    std::vector<const Json*> orders;
    Json meta{{"new", 0}, {"current", 0}, {"completed", 0}, {"cancelled", 0}};
    for (auto order = call.state.onlineOrders.rbegin(); order != call.state.onlineOrders.rend(); ++order) {
        if (!allows("branches", branchIdOf(*order)) || !allows("deliveryType", textAt(*order, "deliveryType")))
            continue;
        const std::string tab = tabOf(*order);
        // Counted after the branch and delivery filters but before the status filter, so the other
        // tabs keep their numbers while one tab is open.
        meta[tab] = meta[tab].get<int>() + 1;
        // The parameter may name a tab or a stored status: "new" finds pending orders as well,
        // "pending" only those.
        if (allows("status", tab) || allows("status", textAt(*order, "status")))
            orders.push_back(&*order);
    }
    std::ranges::stable_sort(orders, std::greater{}, [](const Json* order) { return numberAt(*order, "time"); });
    Json page = pageOf(call.request, "orders", orders.size(), [&](std::size_t i) { return *orders[i]; });
    // The counts cover all matching orders, not only the ones on this page.
    page["meta"] = meta;
    return success(std::move(page));
}

void decide(const Call& call, Json& order, const std::string& status)
{
    // An unknown status is refused here along with a second answer, so below it can only be
    // "accepted" or "rejected".
    if (tabOf(order) != "new" || (status != "accepted" && status != "rejected"))
        throw Refusal{422, "This order has been answered already.", "سبق الرد على هذا الطلب."};
    if (status == "rejected") {
        endOrder(call, order, status);
        return;
    }
    order["status"] = status;
    announceChange(call, order);
}

} // namespace

// Also used for the driver's "delivered". Once an order is handed over its tab is no longer
// "current", so a further step is refused.
void advanceOnlineOrder(const Call& call, Json& order, const std::string& progress)
{
    if (tabOf(order) != "current" || progress.empty())
        throw Refusal{422, "This order cannot move to that stage.", "لا يمكن نقل الطلب إلى هذه المرحلة."};
    order["progress"] = progress;
    // An unpaid order is settled in full on handover: a cash order of 57.50 gets 57.50 in
    // "cashPaid", any other in "networkPaid". An order paid earlier is left alone, so its money is
    // not entered twice.
    if (isHandedOver(progress) && !flagAt(order, "paid")) {
        const char* tender = textAt(order, "paymentType") == "cash" ? "cashPaid" : "networkPaid";
        order.update({{"paid", true}, {tender, field(order, "total")}});
    }
    announceChange(call, order);
}

namespace {

Reply update(Call& call)
{
    Json& order = orderInPath(call, true);
    const Json& body = call.body();
    // One request makes one kind of change: "status" wins over "paymentMethod", and without either
    // the body is read as a step in progress.
    if (body.contains("status")) {
        decide(call, order, textAt(body, "status"));
    } else if (body.contains("paymentMethod")) {
        const std::string method = textAt(body, "paymentMethod");
        if (flagAt(order, "paid"))
            return Reply::error(422, "ORDER_ALREADY_PAID");
        // Narrower than setPaymentMethod, which also takes methods such as those beginning with
        // "credit": here only "cash" and "network" can be chosen.
        if (!isLive(order) || (method != "cash" && method != "network"))
            return Reply::error(422, "PAYMENT_METHOD_NOT_CHANGEABLE");
        setPaymentMethod(order, method);
    } else {
        advanceOnlineOrder(call, order, textAt(body, "progress"));
    }
    return success({{"order", order}});
}

Reply cancel(Call& call)
{
    endOrder(call, orderInPath(call, true), "cancelled");
    return success();
}

} // namespace

Json addOnlineOrder(State& state, const OnlineOrder& placed, std::int64_t now)
{
    // Read before the new order is stored. It picks the customer and the basket when none are
    // given: with 3 customers and 7 orders so far, 7 % 3 takes customer 1. That needs at least one
    // customer in the state.
    const std::size_t turn = state.onlineOrders.size();
    const Json& branch = state.branch(placed.branchId);
    const Customer& customer =
        placed.customer.empty() ? state.customers.at(turn % state.customers.size()) : state.customer(placed.customer);
    const PricedLines priced = priceLines(state, placed.items.is_null() ? sample::basket(turn) : placed.items, "cash");
    takeStock(state, priced.lines, placed.branchId);

    const bool delivered = placed.deliveryType == "delivery";
    const Halalas fee = delivered ? deliveryPrice : 0;
    // Only these two kinds of method count as paid from the start; other orders are settled by
    // advanceOnlineOrder on handover.
    const bool paidOnline = placed.paymentMethod.starts_with("credit") || placed.paymentMethod.starts_with("apple");
    // The fee is part of the total: goods for 45.00 with delivery make 55.00. The time is set back
    // by minutesAgo, so 30 places the order 1800 seconds before now.
    Json order = newOrder(state, branch, priced.lines, priced.total + fee, now - 60LL * placed.minutesAgo);
    setPaymentMethod(order, placed.paymentMethod);
    // Laid over what newOrder made, replacing fields of the same name. Progress, driver and notes
    // become null when empty.
    order.update(
        {{"orderType", "order"},
         {"orderSource", "menu"},
         {"status", placed.status},
         {"progress", placed.progress.empty() ? Json() : Json(placed.progress)},
         {"assignedDriver", placed.assignedDriver.empty() ? Json() : Json(state.user(placed.assignedDriver).id)},
         {"paid", paidOnline},
         {"cancellable", true},
         {"type", placed.deliveryType},
         {"deliveryType", placed.deliveryType},
         {"deliveryPrice", riyals(fee)},
         {"currency", "SAR"},
         {"customerId", customer.id},
         {"customer", {{"name", customer.name}, {"phone", customer.phone}}},
         {"notes", placed.notes.empty() ? Json() : Json(placed.notes)}});
    if (delivered) {
        order["address"] = {{"lat", 24.7004},
                            {"lng", 46.6852},
                            {"street", "شارع الياسمين"},
                            {"city", "الرياض"},
                            {"buildingNumber", "18"}};
    }
    // The list gets its own copy, so later changes to the stored order do not show in the one
    // returned.
    state.onlineOrders.push_back(order);
    return order;
}

void addOnlineOrderRoutes(Router& router)
{
    router.add("GET /dashboard/orders", Access::SignedIn, listOrders);
    router.add("GET /dashboard/orders/*", Access::SignedIn,
               [](Call& call) { return success({{"order", orderInPath(call, true)}}); });
    router.add("PUT /dashboard/orders/*/update", Access::SignedIn, update);
    router.add("POST /dashboard/orders/*/cancel", Access::SignedIn, cancel);
}

} // namespace vantrel::back_office
