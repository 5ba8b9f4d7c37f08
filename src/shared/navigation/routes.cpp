/*
 * Maps a role to its first route; the shift counts only for roles that are not chef, driver or
 * waiter.
 */
#include "shared/navigation/routes.h"

#include "core/auth/roles.h"

namespace vantrel {

QString AppRouter::homeFor(const std::optional<QString>& role, bool hasActiveShift)
{
    if (Roles::isChef(role))
        return Routes::kitchen;
    if (Roles::isDriver(role))
        return Routes::driver;
    return Roles::isWaiter(role) || hasActiveShift ? Routes::pos : Routes::cashDrawer;
}

std::optional<QString> AppRouter::afterDrawerOpened(const std::optional<QString>& role, bool opened)
{
    // `homeFor` takes the shift as active here, so this never leads back to the cash drawer.
    return opened ? std::optional{homeFor(role)} : std::nullopt;
}

} // namespace vantrel
