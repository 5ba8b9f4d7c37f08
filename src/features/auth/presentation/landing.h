#pragma once

#include "runtime/clock.h"
#include "runtime/task.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace vantrel::menu {
class BranchRepository;
}

/// Where a user lands once a session has started. Each gives a route's name and never fails.
namespace vantrel::auth {

/// Reads the branch's open drawer within the budget and tells whether there is one. Signing in comes before the
/// cash drawer, so the program hands this over.
struct ActiveDrawerCheck {
    std::function<Task<bool>(std::optional<QString> branchId, Duration budget)> run;
};

/// For a session restored from the device: it asks neither the server nor the drawer.
Task<QString> routeOnColdStart(menu::BranchRepository* branches, std::optional<QString> role);

Task<QString> routeAfterSignIn(menu::BranchRepository* branches, const ActiveDrawerCheck* drawers,
                               std::optional<QString> role);

/// The last step, once the branch is settled.
Task<QString> landingRouteAfterSignIn(std::optional<QString> branchId, const ActiveDrawerCheck* drawers,
                                      std::optional<QString> role);

} // namespace vantrel::auth
