/*
 * Opens and closes cash drawers, records the money moved in them and lists both drawers and
 * movements. A drawer begins in openDrawer, takes movements through addTransaction while closedAt
 * is empty, and ends in closeDrawer; openDrawerInPath refuses both later steps once it is closed.
 * The handlers share the drawers in call.state and write to a ledger through addEntry or
 * bookOrder. Amounts from a body pass through amountAt, and replies that show a drawer are built
 * by drawerData, which leaves out figures for a blind counter.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"

namespace vantrel::back_office {
namespace {

// The day the drawer was opened, in the machine's local time zone, as text such as 2025-03-07.
// listDrawers compares this text with its "date" parameter, so a change of format here changes
// what that route accepts.
std::string dateOf(const Drawer& drawer)
{
    return QDateTime::fromSecsSinceEpoch(drawer.openedAt).date().toString(Qt::ISODate).toStdString();
}

// Copies just these four fields, so nothing else that a User holds reaches a reply through here.
Json staffData(const User& user)
{
    return {{"_id", user.id}, {"username", user.name}, {"role", user.role}, {"email", user.email}};
}

/// Someone who counts blind is never told what the drawer should hold.
Json drawerData(const Call& call, const Drawer& drawer)
{
    const Json& branch = call.state.branch(drawer.branchId);
    Json data{{"_id", drawer.id},
              {"restaurantId", field(call.state.restaurant, "id")},
              {"branchId", drawer.branchId},
              {"shift", 1},
              {"date", dateOf(drawer)},
              {"status", drawer.closedAt ? "closed" : "open"},
              {"timeStarted", drawer.openedAt},
              {"initialBalance", drawer.initialBalance},
              {"amountsHidden", call.user->blindCount},
              {"openedBy", drawer.openedBy},
              {"branchData", {{"nameAR", field(branch, "nameAR")}, {"nameEN", field(branch, "nameEN")}}},
              {"userData", staffData(call.state.user(drawer.openedBy))}};
    // The counted cash goes in before the blind check below, so a closed drawer shows it to a
    // blind counter as well.
    if (drawer.closedAt)
        data.update({{"timeClosed", *drawer.closedAt}, {"closingBalance", drawer.countedCash}});
    // Leaves before the expected balance and the deficit are added. The deficit must stay behind
    // this check too: together with the closing balance it would give the expected amount away.
    if (call.user->blindCount)
        return data;
    data.update({{"balance", drawer.balance}, {"networkBalance", drawer.networkBalance}});
    // Negative when cash is short: 95.50 counted against 100.00 expected gives -4.50. Subtracting
    // in halalas keeps binary fractions of a riyal out of the difference.
    if (drawer.closedAt)
        data["balanceDeficit"] = riyals(halalas(drawer.countedCash) - halalas(drawer.balance));
    return data;
}

// Reads an amount in riyals from the body, while the lower limit is in halalas: a least of 0 lets
// zero through, a least of 1 asks for at least 0.01 riyal.
double amountAt(const Call& call, const char* key, Halalas least)
{
    const Json& amount = field(call.body(), key);
    // The order of the tests matters: the type is checked before the value is used as a number,
    // and the upper limit before the conversion, so halalas never gets a huge value here.
    if (!amount.is_number() || amount > 1e9 || halalas(amount) < least)
        throw Refusal{422, "The amount is not valid.", "المبلغ غير صحيح."};
    return riyals(halalas(amount));
}

// Gives the stored drawer, not a copy, so what the callers write to it stays in the state.
Drawer& openDrawerInPath(const Call& call)
{
    Drawer& drawer = call.state.drawer(call.ids.at(0));
    if (drawer.closedAt)
        throw Refusal{422, "The cash drawer is already closed.", "العهدة مغلقة بالفعل."};
    return drawer;
}

Reply activeDrawer(Call& call)
{
    const Drawer* drawer = call.state.openDrawerOf(call.user->id, call.param("branchId"));
    if (!drawer)
        throw Refusal{404, "No cash drawer is open.", "لا توجد عهدة مفتوحة."};
    return success({{"cashDrawer", drawerData(call, *drawer)}});
}

Reply openDrawer(Call& call)
{
    const double amount = amountAt(call, "initialBalance", 0);
    const std::string branchId = textAt(call.branchOrOwn(textAt(call.body(), "branchId")), "_id");
    // One open drawer for each user and branch. The check comes before the push, so a refusal
    // leaves no second drawer behind.
    if (call.state.openDrawerOf(call.user->id, branchId))
        throw Refusal{422, "Your cash drawer is already opened.", "لديك عهدة مفتوحة بالفعل."};
    // The values are matched to the fields of Drawer by position, so reordering those fields would
    // silently mix them up. The amount is given twice because a new drawer is expected to hold
    // just what it started with.
    call.state.drawers.push_back({call.state.newId("drawer"), branchId, call.user->id, call.now, amount, amount});
    // Taken after the push, since adding to the list may move the drawers already in it.
    Drawer& drawer = call.state.drawers.back();
    addEntry(call, drawer, {.type = "drawer-open", .cause = "drawer-state", .amount = amount, .userId = call.user->id});
    return success({{"cashDrawer", drawerData(call, drawer)}}, 201);
}

Reply closeDrawer(Call& call)
{
    Drawer& drawer = openDrawerInPath(call);
    // A bad amount throws before anything is assigned, so the drawer stays open and can be closed
    // again with a valid count.
    drawer.countedCash = amountAt(call, "balance", 0);
    // Set before drawerData runs, which is what puts the closing time and the counted cash into
    // the reply.
    drawer.closedAt = call.now;
    addEntry(call, drawer,
             {.type = "drawer-closed", .cause = "drawer-state", .amount = drawer.countedCash, .userId = call.user->id});
    return success({{"cashDrawer", drawerData(call, drawer)}});
}

// Works in two passes: the first checks every named order, the second books them. If the third of
// three orders is refused, the first two have not been booked either.
void attachOrders(const Call& call, Drawer& drawer)
{
    std::vector<Json*> orders;
    for (const Json& named : call.body().at("orders")) {
        Json& order = call.state.order(textAt(named, "id"));
        if (!textAt(order, "drawerId").empty())
            throw Refusal{422, "The order is already attached to a drawer.", "الطلب مضاف مسبقاً إلى عهدة."};
        if (!awaitsDrawer(order))
            throw Refusal{422, "The order brought no money to the till.", "هذا الطلب لم يُحصَّل في نقطة البيع."};
        orders.push_back(&order);
    }
    for (Json* order : orders) {
        // Asked again because a body can name one order twice: both mentions pass the first loop,
        // where nothing has been booked yet.
        if (awaitsDrawer(*order))
            bookOrder(call, drawer, *order);
    }
}

Reply addTransaction(Call& call)
{
    Drawer& drawer = openDrawerInPath(call);
    const std::string type = textAt(call.body(), "type");
    // Orders bring their own amounts, so this branch returns before "amount" is read.
    if (type == "orders") {
        attachOrders(call, drawer);
        return success();
    }
    if (type != "deposit" && type != "withdrawal")
        throw Refusal{422, "The kind of movement is not known.", "نوع الحركة غير معروف."};
    const double amount = amountAt(call, "amount", 1);
    // Taking out the exact balance is allowed: with 50.00 in the drawer, 50.00 passes and 50.01 is
    // refused.
    if (type == "withdrawal" && amount > drawer.balance)
        throw Refusal{422, "The drawer does not hold that much cash.", "رصيد العهدة لا يكفي لهذا السحب."};
    // The movement is put down to the "userId" of the body, or to the caller when the body names
    // nobody.
    addEntry(call, drawer,
             {.type = type,
              .cause = "manual",
              .amount = amount,
              .userId = call.state.user(textAt(call.body(), "userId", call.user->id)).id,
              .notes = textAt(call.body(), "notes")});
    return success(Json::object(), 201);
}

Reply listTransactions(Call& call)
{
    // A missing or malformed start time gives an invalid QDateTime, which the loop below takes as
    // no lower limit.
    const QDateTime start = QDateTime::fromString(call.request.param("startTime"), "dd/MM/yyyy HH:mm");
    std::vector<std::pair<const Drawer*, const LedgerEntry*>> entries;
    for (const Drawer& drawer : call.state.drawers) {
        for (const LedgerEntry& entry : drawer.ledger) {
            // Goes by who opened the drawer, not by who made the entry, so movements noted under
            // another user's id are listed too.
            if (drawer.openedBy == call.user->id && (!start.isValid() || entry.time >= start.toSecsSinceEpoch()))
                entries.emplace_back(&drawer, &entry);
        }
    }
    return success(pageOf(call.request, "transactions", entries.size(), [&](std::size_t fromNewest) -> Json {
        // Reads the list from its end: with 5 entries, position 0 is entry 4. Newest therefore
        // means last in the order of drawers and their ledgers; the times are not sorted.
        const auto [drawer, entry] = entries[entries.size() - 1 - fromNewest];
        return {{"_id", entry->id},
                {"drawerId", drawer->id},
                {"amount", entry->amount},
                {"type", entry->type},
                {"cause", entry->cause},
                {"orderId", entry->orderId.empty() ? Json() : Json(entry->orderId)},
                {"notes", entry->notes.empty() ? Json() : Json(entry->notes)},
                {"time", entry->time},
                {"userId", entry->userId},
                {"user", staffData(call.state.user(entry->userId))}};
    }));
}

Json attachableData(const Json& order)
{
    // Matters only for online orders: a till order is "cashier" even when part of it was paid by
    // network.
    const bool network = halalasAt(order, "networkPaid") > 0;
    return {{"id", field(order, "orderId")},
            {"type", !isOnline(order) ? "cashier"
                     : network        ? "menu-network"
                                      : "menu"},
            {"amount", numberAt(order, "cashPaid")},
            {"networkAmount", numberAt(order, "networkPaid")},
            {"remaining", field(order, "remainingCash")}};
}

// Applies the same awaitsDrawer test as attachOrders, to till and online orders alike. Without a
// branch parameter it covers all branches.
Reply availableOrders(Call& call)
{
    const std::string branchId = call.param("branchId");
    Json orders = Json::array();
    for (const std::vector<Json>* list : {&call.state.orders, &call.state.onlineOrders}) {
        for (const Json& order : *list) {
            if (awaitsDrawer(order) && (branchId.empty() || branchIdOf(order) == branchId))
                orders.push_back(attachableData(order));
        }
    }
    return success({{"orders", orders}});
}

Reply availableUsers(Call& call)
{
    Json users = Json::array();
    for (const User& user : call.state.users)
        users.push_back(staffData(user));
    return success({{"users", users}});
}

Reply listDrawers(Call& call)
{
    const std::string branchId = call.param("branchId");
    Json drawers = Json::array();
    for (const Drawer& drawer : call.state.drawers) {
        // The date has to match the text of dateOf exactly; drawers of all users count, open or
        // closed.
        if (dateOf(drawer) == call.param("date") && (branchId.empty() || drawer.branchId == branchId))
            drawers.push_back(drawerData(call, drawer));
    }
    return success({{"cashDrawers", drawers}});
}

} // namespace

void addDrawerRoutes(Router& router)
{
    // The star in a path is what the handlers read as call.ids.at(0).
    router.add("GET /dashboard/cashier/cash-drawer", Access::Selling, activeDrawer);
    router.add("POST /dashboard/cashier/cash-drawer", Access::Selling, openDrawer);
    router.add("POST /dashboard/cashier/cash-drawer/*/close", Access::Selling, closeDrawer);
    router.add("POST /dashboard/cashier/cash-drawer/*/transactions", Access::Selling, addTransaction);
    router.add("GET /dashboard/cashier/cash-drawer/transactions", Access::Selling, listTransactions);
    router.add("GET /dashboard/cashier/cash-drawer/available-orders", Access::Selling, availableOrders);
    router.add("GET /dashboard/cashier/cash-drawer/available-users", Access::Selling, availableUsers);
    router.add("GET /dashboard/cashier/cash-drawer/list", Access::Selling, listDrawers);
}

} // namespace vantrel::back_office
