/*
 * Chooses the route to open once a session starts, from the role, the branch and the cash drawer.
 * A cold start relies on the cached branch, while a new sign-in fetches the branches and then goes
 * on to the drawer check. Drivers skip the branch step in both.
 */
#include "features/auth/presentation/landing.h"

#include "core/auth/roles.h"
#include "features/menu/domain/branch_repository.h"
#include "runtime/clock.h"
#include "shared/navigation/routes.h"

namespace vantrel::auth {
namespace {

constexpr auto branchCacheBudget = 2s;
constexpr auto drawerBudget = 4s;

} // namespace

Task<QString> routeOnColdStart(menu::BranchRepository* branches, std::optional<QString> role)
{
    try {
        // For a driver the left side is false, so the restore is not even started.
        if (!Roles::isDriver(role) && co_await withTimeout(branches->restoreFromCache(), branchCacheBudget))
            co_return QString{Routes::branchSelection};
    } catch (const TimeoutException&) {
        // A slow disk must not hold the till back; the restore goes on.
    }
    co_return AppRouter::homeFor(role);
}

Task<QString> routeAfterSignIn(menu::BranchRepository* branches, const ActiveDrawerCheck* drawers,
                               std::optional<QString> role)
{
    if (!Roles::isDriver(role)) {
        co_await branches->fetchBranches(false);
        // A failed load alone does not stop the sign-in: with branches still at hand, only a
        // needed pick leads to the selection.
        if ((branches->loadFailed() && branches->rawBranches().isEmpty()) || branches->needsBranchPick())
            co_return QString{Routes::branchSelection};
    }
    co_return co_await landingRouteAfterSignIn(branches->selectedBranchId(), drawers, role);
}

Task<QString> landingRouteAfterSignIn(std::optional<QString> branchId, const ActiveDrawerCheck* drawers,
                                      std::optional<QString> role)
{
    // These roles skip the wait for the drawer. For the others `drawers` is dereferenced, so it
    // must not be null.
    if (Roles::hasOwnOrderBoard(role))
        co_return AppRouter::homeFor(role);
    const bool open = co_await drawers->run(branchId, drawerBudget);
    co_return AppRouter::homeFor(role, open);
}

} // namespace vantrel::auth
