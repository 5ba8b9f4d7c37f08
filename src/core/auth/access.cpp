/*
 * Answers what a user may see or change by joining the role rules with the custom permissions. The
 * permissions pass through `customRoute`, which yields nothing while their feature flag is off, so
 * the role then decides alone. They work both ways: a listed route can open a page the role lacks,
 * and a missing or restricted one can take away a status change.
 */
#include "core/auth/access.h"

#include "core/config/feature_flags.h"

namespace vantrel {
namespace {

constexpr auto updateOrderStatus = "updateOrderStatus";
constexpr auto cashierHistory = "CashierHistory";

// No user gives an absent role, which `Roles::isManagement` counts as management.
Roles::Role roleOf(const Access::User& user)
{
    return user ? Roles::Role{user->role} : std::nullopt;
}

bool hasCustomPermissions(const Access::User& user)
{
    return FeatureFlags::customPermissions() && user && user->permissions.hasCustomPermissions;
}

// Null means either no custom permissions or an unlisted route; a caller that must tell them apart
// asks `hasCustomPermissions` first, as `deniesRule` does.
const PermissionRoute* customRoute(const Access::User& user, const QString& route)
{
    return hasCustomPermissions(user) ? user->permissions.routeNamed(route) : nullptr;
}

} // namespace

bool Access::grantsRoute(const User& user, const QString& route)
{
    return customRoute(user, route) != nullptr;
}

bool Access::reachesDrawer(const User& user)
{
    return !Roles::hasOwnOrderBoard(roleOf(user)) || grantsRoute(user, "Cashier");
}

bool Access::canSeeDrawer(const User& user)
{
    return Roles::canOperateDrawer(roleOf(user)) && reachesDrawer(user);
}

bool Access::canInstallApps(const User& user)
{
    return Roles::ownsAccount(roleOf(user)) || grantsRoute(user, "Apps");
}

bool Access::deniesRule(const User& user, const QString& route)
{
    if (!hasCustomPermissions(user) || Roles::isManagement(roleOf(user)))
        return false;
    const PermissionRoute* entry = customRoute(user, route);
    // An unlisted route denies as well, not just one that names the rule as disallowed.
    return !entry || entry->disallowedRules.contains(updateOrderStatus);
}

bool Access::allowsRule(const User& user)
{
    const PermissionRoute* entry = customRoute(user, cashierHistory);
    return entry && entry->allowedRules.contains(updateOrderStatus);
}

bool Access::canChangeMenuOrderStatus(const User& user)
{
    return !deniesRule(user, "Orders");
}

bool Access::canChangeCashierOrderStatus(const User& user)
{
    return !deniesRule(user, cashierHistory);
}

bool Access::canChangeOrderStatus(const User& user, bool isMenuOrder)
{
    return isMenuOrder ? canChangeMenuOrderStatus(user) : canChangeCashierOrderStatus(user);
}

bool Access::canCancelTableOrders(const User& user)
{
    const Roles::Role role = roleOf(user);
    // Waiters, chefs and drivers need the express permission, so without custom permissions they
    // get false; for other roles it is enough that nothing denies it.
    if (Roles::isWaiter(role) || Roles::hasOwnOrderBoard(role))
        return allowsRule(user);
    return canChangeCashierOrderStatus(user);
}

bool Access::canViewReports(const User& user)
{
    // The flag is tested again for the grant, or a listed route would open reports while they are
    // switched off.
    return Roles::canViewReports(roleOf(user)) || (FeatureFlags::serverReports() && grantsRoute(user, "Reports"));
}

bool Modules::cashierUsable(const std::optional<RestaurantApps>& apps)
{
    return !FeatureFlags::cashierModuleGate() || !apps || apps->isUsable("cashier");
}

} // namespace vantrel
