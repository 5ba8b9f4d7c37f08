#include "features/auth/presentation/landing.h"

#include "core/auth/roles.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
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
        if (!Roles::isDriver(role) && co_await withTimeout(branches->restoreFromCache(), branchCacheBudget))
            co_return QString{Routes::branchSelection};
    } catch (const TimeoutException&) {
        // A slow disk must not hold the till back; the restore goes on.
    }
    co_return AppRouter::homeFor(role);
}

Task<QString> routeAfterSignIn(menu::BranchRepository* branches, cash_drawer::CashDrawerRepository* drawers,
                               std::optional<QString> role)
{
    if (!Roles::isDriver(role)) {
        co_await branches->fetchBranches(false);
        if ((branches->loadFailed() && branches->rawBranches().isEmpty()) || branches->needsBranchPick())
            co_return QString{Routes::branchSelection};
    }
    co_return co_await landingRouteAfterSignIn(branches->selectedBranchId(), drawers, role);
}

Task<QString> landingRouteAfterSignIn(std::optional<QString> branchId, cash_drawer::CashDrawerRepository* drawers,
                                      std::optional<QString> role)
{
    if (Roles::hasOwnOrderBoard(role))
        co_return AppRouter::homeFor(role);
    co_await drawers->loadActiveDrawer({.branchId = branchId, .budget = drawerBudget});
    co_return AppRouter::homeFor(role, drawers->hasActiveDrawer());
}

} // namespace vantrel::auth
