#pragma once

#include "runtime/service_locator.h"

namespace vantrel::branch_shifts {

/// Also starts the business-day watcher, which needs the menu feature's `BranchRepository`.
void registerBranchShifts(ServiceLocator& locator);

} // namespace vantrel::branch_shifts
