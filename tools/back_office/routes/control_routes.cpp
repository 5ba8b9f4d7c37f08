/*
 * Lets a test or an operator steer the running back office over HTTP: place online orders, inject
 * faults, stop it for a while, and read back its state and the requests it received. Every route
 * here is registered with open access, so none asks for a login. Handlers read their options from
 * the JSON body, fill in defaults, and pass the work to BackOffice or change the state directly.
 */
#include "back_office/routes/routes.h"

#include <QTimer>

#include <stdexcept>

namespace vantrel::back_office {
namespace {

// The fallback covers only an absent key, or a body that is not an object. A key that is present
// but not a number, null included, makes get throw.
int integerAt(const Json& body, const char* key, int fallback)
{
    return body.contains(key) ? body.at(key).get<int>() : fallback;
}

Reply placeOrder(BackOffice& office, const Json& body)
{
    OnlineOrder order;
    // Passing the field's current value as the fallback keeps the defaults that OnlineOrder sets
    // itself.
    order.branchId = textAt(body, "branchId", order.branchId);
    order.paymentMethod = textAt(body, "paymentMethod", order.paymentMethod);
    order.deliveryType = textAt(body, "deliveryType", order.deliveryType);
    order.status = textAt(body, "status", order.status);
    order.progress = textAt(body, "progress");
    order.assignedDriver = textAt(body, "assignedDriver");
    order.items = field(body, "items");
    order.customer = textAt(body, "customer");
    order.notes = textAt(body, "notes");
    try {
        return success({{"order", office.placeOnlineOrder(order)}}, 201);
    } catch (const std::invalid_argument& error) {
        return Reply::error(422, error.what());
    } catch (const std::out_of_range&) {
        return Reply::error(422, "There is no such driver.");
    }
}

Reply addFault(BackOffice& office, const Json& body)
{
    // The whole table is built before the kind is looked up, so "ms" and "status" are read
    // whatever the kind, and a wrongly typed one throws even for "hang". The default status
    // depends on the kind: 503 for a plain error, 504 for one after the commit, 200 for garbage
    // and answers.
    const std::map<std::string, Fault> kinds{
        {"hang", Fault::hang()},
        {"commit-then-hang", Fault::commitThenHang()},
        {"delay", Fault::delay(std::chrono::milliseconds(integerAt(body, "ms", 3000)))},
        {"close", Fault::close()},
        {"commit-then-drop", Fault::commitThenDrop()},
        {"error", Fault::error(integerAt(body, "status", 503))},
        {"commit-then-error", Fault::error(integerAt(body, "status", 504)).afterCommit()},
        {"garbage", Fault::garbage(integerAt(body, "status", 200))},
        {"answer", Fault::answer(integerAt(body, "status", 200), field(body, "body"))},
    };
    const auto kind = kinds.find(textAt(body, "kind"));
    if (kind == kinds.end())
        return Reply::error(422, "There is no such kind of fault.");
    // Without a route the fault applies to any request. "times" counts only when "always" is not
    // set.
    const QString route = QString::fromStdString(textAt(body, "route", "*"));
    if (flagAt(body, "always"))
        office.failAlways(route, kind->second);
    else
        office.failOnce(route, kind->second, integerAt(body, "times", 1));
    return success();
}

Reply goDown(BackOffice& office, QObject& guard, const Json& body)
{
    const int length = integerAt(body, "ms", 30000);
    // The zero delay puts the stop off until control is back in the event loop, after this handler
    // has returned its reply. The restart is timed from the stop. Both timers have guard as their
    // context, so destroying it cancels them; it must therefore go before the office does, or the
    // callbacks would hold a dead reference.
    QTimer::singleShot(0, &guard, [&office, &guard, length] {
        office.stop();
        QTimer::singleShot(length, &guard, [&office] { office.start(); });
    });
    return success();
}

Json drawerSummary(const Drawer& drawer)
{
    Json ledger = Json::array();
    for (const LedgerEntry& entry : drawer.ledger) {
        ledger.push_back({{"type", entry.type},
                          {"cause", entry.cause},
                          {"amount", entry.amount},
                          {"orderId", entry.orderId},
                          {"notes", entry.notes}});
    }
    return {{"_id", drawer.id},
            {"openedBy", drawer.openedBy},
            {"open", !drawer.closedAt},
            {"balance", drawer.balance},
            {"networkBalance", drawer.networkBalance},
            {"ledger", ledger}};
}

Reply readState(const State& state)
{
    Json drawers = Json::array();
    for (const Drawer& drawer : state.drawers)
        drawers.push_back(drawerSummary(drawer));
    return success({{"orders", state.orders}, {"onlineOrders", state.onlineOrders}, {"drawers", drawers}});
}

Reply readRequests(const BackOffice& office)
{
    Json requests = Json::array();
    for (const Request& request : office.requests()) {
        requests.push_back({{"method", request.method.toStdString()},
                            {"target", request.target.toStdString()},
                            {"idempotencyKey", request.header("Idempotency-Key").toStdString()},
                            {"body", request.path.endsWith("/login") ? Json() : request.json}});
    }
    return success({{"requests", requests}});
}

} // namespace

// The handlers keep references to office and guard, so both must live for as long as the router
// can call them.
void addControlRoutes(Router& router, BackOffice& office, QObject& guard)
{
    const auto add = [&](const char* route, Router::Handler handler) {
        router.add(route, Access::Open, std::move(handler));
    };
    add("GET /control/state", [](Call& call) { return readState(call.state); });
    add("GET /control/requests", [&office](Call&) { return readRequests(office); });
    add("POST /control/online-order", [&office](Call& call) { return placeOrder(office, call.body()); });
    add("POST /control/assign-driver", [&office](Call& call) {
        try {
            // Without a driver in the body, the sample driver is assigned.
            office.assignDriver(textAt(call.body(), "orderId"), textAt(call.body(), "driver", sample::driver));
        } catch (const std::out_of_range&) {
            return Reply::error(404, "There is no such order or driver.");
        }
        return success();
    });
    add("POST /control/fault", [&office](Call& call) { return addFault(office, call.body()); });
    add("POST /control/cancel-window", [](Call& call) {
        const Json& minutes = field(call.body(), "minutes");
        // Zero is kept as a window of no minutes, while a missing, non-numeric or negative value
        // removes the window. The sign is tested before truncation, so -0.5 removes it instead of
        // becoming 0, and 2.5 becomes 2.
        call.state.cancelWindowMinutes = minutes.is_number() && minutes.get<double>() >= 0
                                             ? std::optional{minutes.get<std::int64_t>()}
                                             : std::nullopt;
        return success();
    });
    add("POST /control/down", [&office, &guard](Call& call) { return goDown(office, guard, call.body()); });

    // Commands that take no options and return nothing; another of that shape needs only a new
    // row.
    const std::pair<const char*, void (BackOffice::*)()> commands[] = {
        {"POST /control/clear-faults", &BackOffice::clearFaults},
        {"POST /control/release", &BackOffice::release},
        {"POST /control/drop-held", &BackOffice::dropHeld},
        {"POST /control/expire-tokens", &BackOffice::expireTokens},
        {"POST /control/refuse-tokens", &BackOffice::refuseTokens},
        {"POST /control/drop-feed", &BackOffice::dropFeedClients},
    };
    for (const auto& [route, command] : commands) {
        // The command is captured by value because the table is gone once this function returns.
        add(route, [&office, command](Call&) {
            (office.*command)();
            return success();
        });
    }
}

} // namespace vantrel::back_office
