#pragma once

#include "runtime/task.h"

#include <optional>

namespace vantrel::menu {
class BranchRepository;
}
namespace vantrel::cash_drawer {
class CashDrawerRepository;
}

/// Where a user lands once a session has started. Each gives a route's name and never fails.
namespace vantrel::auth {

/// For a session restored from the device: it asks neither the server nor the drawer.
Task<QString> routeOnColdStart(menu::BranchRepository* branches, std::optional<QString> role);

Task<QString> routeAfterSignIn(menu::BranchRepository* branches, cash_drawer::CashDrawerRepository* drawers,
                               std::optional<QString> role);

/// The last step, once the branch is settled.
Task<QString> landingRouteAfterSignIn(std::optional<QString> branchId, cash_drawer::CashDrawerRepository* drawers,
                                      std::optional<QString> role);

} // namespace vantrel::auth
