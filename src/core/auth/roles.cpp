/*
 * Sorts employees by their role text, with each comparison going through `nameOf`. The groups
 * build on one another: account owners are among those who filter branches, and these are among
 * management. `isUnrestricted` adds the feature flag, and with role-based access off it lets
 * everyone through.
 */
#include "core/auth/roles.h"

#include "core/config/feature_flags.h"

namespace vantrel {
namespace {

QString nameOf(const Roles::Role& role)
{
    // " Owner " becomes "owner"; an absent role becomes empty text, which `isManagement` accepts.
    return role ? role->trimmed().toLower() : QString{};
}

bool isUnrestricted(const Roles::Role& role)
{
    return !FeatureFlags::roleBasedAccess() || Roles::isManagement(role);
}

} // namespace

bool Roles::isChef(const Role& role)
{
    return nameOf(role) == "chef";
}

bool Roles::isDriver(const Role& role)
{
    return nameOf(role) == "driver";
}

bool Roles::isWaiter(const Role& role)
{
    return nameOf(role) == "waiter";
}

bool Roles::ownsAccount(const Role& role)
{
    const QString name = nameOf(role);
    return name == "owner" || name == "superadmin";
}

bool Roles::hasOwnOrderBoard(const Role& role)
{
    return isChef(role) || isDriver(role);
}

bool Roles::isManagement(const Role& role)
{
    const QString name = nameOf(role);
    return name.isEmpty() || name == "admin" || canFilterHistoryBranches(role);
}

bool Roles::canOperateDrawer(const Role& role)
{
    return !isWaiter(role);
}

bool Roles::canViewAllDrawers(const Role& role)
{
    return isUnrestricted(role);
}

bool Roles::canDeleteShift(const Role& role)
{
    return isUnrestricted(role);
}

bool Roles::canFilterHistoryBranches(const Role& role)
{
    return ownsAccount(role) || nameOf(role) == "branches-admin";
}

bool Roles::canViewReports(const Role& role)
{
    // Management too is refused while server reports are switched off.
    return FeatureFlags::serverReports() && isUnrestricted(role);
}

} // namespace vantrel
