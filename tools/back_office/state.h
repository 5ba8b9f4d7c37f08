#pragma once

#include "back_office/json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::back_office {

struct User {
    std::string id;
    std::string role;
    std::string name;
    std::string email;
    std::string password;
    std::string branchId = {}; ///< Empty for someone who works in every branch.
    bool activated = true;
    bool blindCount = false;
    Json permissionRoutes = {}; ///< A list gives the user custom permissions.
};

struct Token {
    std::string userId;
    std::int64_t expiresAt = 0; ///< An expired token can still be exchanged for a new one.
};

struct Customer {
    std::string id;
    std::string name;
    std::string phone;
    int points = 0;
    bool confirmsWithCode = true;
};

/// A cashier's request to spend a customer's points.
struct PointsGrant {
    std::string phone;
    std::int64_t sentAt = 0;
    bool verified = false;
};

struct Table {
    std::string id;
    int number = 0;
    int chairs = 4;
    bool occupied = false;
    std::int64_t occupiedAt = 0;
    std::string billId = {}; ///< The open bill, if any.
};

struct Floor {
    std::string id;
    std::string branchId;
    int number = 0;
    std::string nameAR;
    std::string nameEN;
    std::vector<Table> tables = {};
};

/// The rounds of one table; they are the orders whose "groupId" is this id.
struct Bill {
    std::string id;
    std::string floorId;
    std::string tableId;
    Json payment = {}; ///< Null until the bill is paid.
};

struct LedgerEntry {
    std::string id = {};
    std::string type;  ///< "deposit", "withdrawal", "drawer-open" or "drawer-closed".
    std::string cause; ///< "manual", "cashier-order", "remaining", ...
    double amount = 0;
    std::int64_t time = 0;
    std::string userId;
    std::string orderId = {};
    std::string notes = {};
};

struct Drawer {
    std::string id;
    std::string branchId;
    std::string openedBy;
    std::int64_t openedAt = 0;
    double initialBalance = 0;
    double balance = 0; ///< The cash it should hold.
    double networkBalance = 0;
    std::optional<std::int64_t> closedAt = {};
    double countedCash = 0;
    std::vector<LedgerEntry> ledger = {};
};

/// A driver's position, sent while delivering.
struct LocationReport {
    std::string orderId;
    std::string driverId;
    double lat = 0;
    double lng = 0;
    std::int64_t time = 0;
};

/// Everything the back office knows. Read it and edit it freely: the next request sees the change. Records of
/// type `Json` are sent as they stand. Lists are oldest first, and times are Unix seconds.
struct State {
    Json restaurant;
    std::vector<Json> apps;
    std::vector<Json> branches;
    std::vector<User> users;

    std::map<std::string, Token> tokens;
    std::map<std::string, std::string> activationTokens; ///< To the user's id.
    std::int64_t tokenLifetime = 12 * 3600;
    bool feedConfirms = true; ///< When false, the feed never answers an "authorize" message.

    std::vector<Json> categories;
    std::vector<Json> products;
    std::optional<std::int64_t> menuChangesInMs; ///< Sent as "x-next-change-in".

    /// Raw materials: "unitData", and "stock" as {"branchId", "quantity"} per branch that holds them.
    std::vector<Json> materials;

    std::vector<Json> coupons;
    std::vector<Customer> customers;
    std::map<std::string, PointsGrant> pointsGrants;

    std::vector<Floor> floors;
    std::vector<Bill> bills;
    std::vector<Json> orders; ///< The tills' orders; each also carries its "idempotencyKey" and "drawerId".
    std::vector<Json> onlineOrders;
    std::vector<LocationReport> locationReports; ///< Kept, never pushed.
    std::map<std::string, std::string> orderIdByKey;
    std::vector<Drawer> drawers;

    int nextOrderNumber = 101;
    int nextId = 1;

    // Each of these throws `std::out_of_range` for an unknown record.
    User& user(const std::string& emailOrId);
    Json& app(const std::string& name);
    Json& branch(const std::string& id);
    Json& product(const std::string& id);
    Customer& customer(const std::string& phone);
    Floor& floor(const std::string& id);
    Table& table(const std::string& id);
    Bill& bill(const std::string& id);
    Drawer& drawer(const std::string& id);
    /// A till's or an online order, by "_id" or by its number.
    Json& order(const std::string& id);

    /// The user's open drawer; in any branch when none is named.
    Drawer* openDrawerOf(const std::string& userId, const std::string& branchId = {});

    std::string newId(const std::string& kind);
    std::string issueToken(const std::string& userId, std::int64_t now);
};

} // namespace vantrel::back_office
