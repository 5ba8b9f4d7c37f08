/*
 * Finds the first route with exactly the given name; the pointer leads into `routes` itself, so it
 * must not outlive a change to that list.
 */
#include "core/auth/user.h"

#include <algorithm>

namespace vantrel {

const PermissionRoute* UserPermissions::routeNamed(const QString& name) const
{
    const auto found = std::ranges::find(routes, name, &PermissionRoute::route);
    return found == routes.end() ? nullptr : &*found;
}

} // namespace vantrel
