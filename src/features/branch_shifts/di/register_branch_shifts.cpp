/*
 * Registers the data source and the repository to be built on demand, then builds the watcher at
 * once and starts it.
 */
#include "features/branch_shifts/di/register_branch_shifts.h"

#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "features/branch_shifts/data/branch_shifts_repository_impl.h"
#include "features/branch_shifts/domain/business_day_resolver.h"
#include "features/branch_shifts/domain/business_day_watcher.h"
#include "features/menu/domain/branch_repository.h"

namespace vantrel::branch_shifts {

void registerBranchShifts(ServiceLocator& locator)
{
    locator.lazy<BranchShiftsRemoteDataSource>(needs<ApiClient>);
    locator.lazy<BranchShiftsRepository, BranchShiftsRepositoryImpl>(needs<BranchShiftsRemoteDataSource>);

    auto& api = locator.get<ApiClient>();
    auto& branches = locator.get<menu::BranchRepository>();
    // The hooks look up the branch, the date and the token on each call, so they stay right after
    // midnight or a new sign-in. They hold references, so both services must outlive the watcher.
    BusinessDayWatcher::Hooks hooks{
        .expectedShiftsToday =
            [&branches] { return BusinessDayResolver::shiftCountOn(branches.selectedRawBranch(), now().date()); },
        .isSignedIn = [&api] { return api.authToken.has_value(); },
    };
    auto watcher = std::make_unique<BusinessDayWatcher>(locator.get<BranchShiftsRepository>(), branches,
                                                        locator.get<AppEventBus>(), std::move(hooks));
    // The locator takes ownership first and start() comes last, because it begins checking
    // straight away.
    locator.put(std::move(watcher)).start();
}

} // namespace vantrel::branch_shifts
