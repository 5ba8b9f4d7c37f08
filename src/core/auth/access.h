#pragma once

#include "core/auth/restaurant_apps.h"
#include "core/auth/roles.h"
#include "core/auth/user.h"

namespace vantrel {

/// Rules on the signed-in user: the role together with the custom permissions that the back office attached.
class Access {
public:
    using User = std::optional<UserEntity>;

    static bool grantsRoute(const User& user, const QString& route);
    static bool reachesDrawer(const User& user);
    static bool canSeeDrawer(const User& user);
    static bool canInstallApps(const User& user);
    /// Whether custom permissions take away changing an order's status on that route.
    static bool deniesRule(const User& user, const QString& route);
    /// Whether custom permissions expressly allow changing the status of the till's orders.
    static bool allowsRule(const User& user);
    static bool canChangeMenuOrderStatus(const User& user);
    static bool canChangeCashierOrderStatus(const User& user);
    static bool canChangeOrderStatus(const User& user, bool isMenuOrder);
    static bool canCancelTableOrders(const User& user);
    static bool canViewReports(const User& user);
};

class Modules {
public:
    /// Whether the restaurant's account allows sales at the till. True when its apps are unknown.
    static bool cashierUsable(const std::optional<RestaurantApps>& apps);
};

} // namespace vantrel
