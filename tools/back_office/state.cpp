/*
 * Finds records in the in-memory state and creates new ids and user tokens. Each lookup scans its
 * list from the front and returns the stored record itself, not a copy, so edits through the
 * result change the state directly. Such a reference or pointer stops being valid when its list
 * reallocates, for example after an append. A miss throws from require(), except in
 * openDrawerOf(), which returns null.
 */
#include "back_office/state.h"

#include <QUuid>

#include <algorithm>
#include <stdexcept>

namespace vantrel::back_office {
namespace {

template <typename Record, typename Test>
Record& require(std::vector<Record>& records, const std::string& name, Test test)
{
    const auto found = std::ranges::find_if(records, test);
    if (found == records.end())
        throw std::out_of_range("The back office has no record \"" + name + "\"");
    return *found;
}

template <typename Record>
Record& withId(std::vector<Record>& records, const std::string& id)
{
    return require(records, id, [&](const Record& record) { return record.id == id; });
}

Json& withKey(std::vector<Json>& records, const char* key, const std::string& value)
{
    const Json wanted = value;
    return require(records, value, [&](const Json& record) { return field(record, key) == wanted; });
}

} // namespace

User& State::user(const std::string& emailOrId)
{
    return require(users, emailOrId, [&](const User& user) { return user.email == emailOrId || user.id == emailOrId; });
}

Json& State::app(const std::string& name)
{
    return withKey(apps, "name", name);
}

Json& State::branch(const std::string& id)
{
    return withKey(branches, "_id", id);
}

Json& State::product(const std::string& id)
{
    return withKey(products, "_id", id);
}

Customer& State::customer(const std::string& phone)
{
    return require(customers, phone, [&](const Customer& customer) { return customer.phone == phone; });
}

Floor& State::floor(const std::string& id)
{
    return withId(floors, id);
}

// Tables live inside their floors, so this first finds the floor that holds the id. An unknown
// table already throws there, and the second search then cannot miss.
Table& State::table(const std::string& id)
{
    Floor& floor = require(
        floors, id, [&](const Floor& candidate) { return std::ranges::count(candidate.tables, id, &Table::id) > 0; });
    return withId(floor.tables, id);
}

Bill& State::bill(const std::string& id)
{
    return withId(bills, id);
}

Drawer& State::drawer(const std::string& id)
{
    return withId(drawers, id);
}

Json& State::order(const std::string& id)
{
    // The number is compared as JSON text: an order whose "orderId" is the number 101 is found by
    // "101". Till orders are searched first and win over an online order with the same id.
    const auto named = [&](const Json& order) {
        return textAt(order, "_id") == id || field(order, "orderId").dump() == id;
    };
    const auto found = std::ranges::find_if(orders, named);
    return found != orders.end() ? *found : require(onlineOrders, id, named);
}

// Returns the first match in the list, or null when the user has no open drawer there. The pointer
// leads into `drawers`, so don't keep it across an append.
Drawer* State::openDrawerOf(const std::string& userId, const std::string& branchId)
{
    const auto found = std::ranges::find_if(drawers, [&](const Drawer& drawer) {
        return !drawer.closedAt && drawer.openedBy == userId && (branchId.empty() || drawer.branchId == branchId);
    });
    return found == drawers.end() ? nullptr : &*found;
}

// One counter serves all kinds, so numbers never repeat between them: on a fresh state, "bill"
// gives "bill-1" and a following "floor" gives "floor-2".
std::string State::newId(const std::string& kind)
{
    return kind + "-" + std::to_string(nextId++);
}

// `now` is in Unix seconds, like the lifetime: with the default of 43200, a token issued at 1000
// expires at 44200. The user's earlier tokens stay in the map.
std::string State::issueToken(const std::string& userId, std::int64_t now)
{
    const std::string token = "token-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    tokens[token] = {userId, now + tokenLifetime};
    return token;
}

} // namespace vantrel::back_office
