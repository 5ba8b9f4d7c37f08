/*
 * Registers the menu feature with the service locator, from the data sources through the
 * repositories and use cases up to the two state holders. The factories are closures that look up
 * what they need when they run, so a lazy entry may name one that is registered further down.
 */
#include "features/menu/di/register_menu.h"

#include "core/events/app_event_bus.h"
#include "features/menu/data/branch_repository_impl.h"
#include "features/menu/data/menu_repository_impl.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/menu_bloc.h"

namespace vantrel::menu {
void registerMenu(ServiceLocator& locator, std::function<std::optional<QString>()> signedInUserId)
{
    locator.lazy<MenuRemoteDataSource>(needs<ApiClient>);
    locator.lazy<MenuLocalDataSource>(needs<DatabaseHelper>);
    // The inner callback looks up the branch repository at each call, so the menu repository
    // follows a later selection instead of keeping the branch that was selected when it was built.
    locator.lazy<MenuRepository>([&] {
        return std::make_unique<MenuRepositoryImpl>(locator.get<MenuRemoteDataSource>(),
                                                    locator.get<MenuLocalDataSource>(),
                                                    [&] { return locator.get<BranchRepository>().selectedBranchId(); });
    });

    locator.lazy<BranchRemoteDataSource>(needs<ApiClient>);
    locator.lazy<BranchLocalDataSource>(needs<DatabaseHelper, Preferences>);
    // The callback is moved into the closure because the parameter is gone once this function
    // returns.
    locator.lazy<BranchRepository>([&locator, signedInUserId = std::move(signedInUserId)] {
        return std::make_unique<BranchRepositoryImpl>(locator.get<BranchRemoteDataSource>(),
                                                      locator.get<BranchLocalDataSource>(), signedInUserId);
    });

    locator.lazy<FetchMenuUseCase>(needs<MenuRepository>);
    locator.lazy<FetchMenuSilentlyUseCase>(needs<MenuRepository>);
    locator.lazy<FetchBranchesUseCase>(needs<BranchRepository>);
    locator.lazy<SelectBranchUseCase>(needs<BranchRepository>);

    locator.eager<MenuBloc>(
        needs<BranchRepository, AppEventBus, FetchMenuUseCase, FetchMenuSilentlyUseCase, MenuRepository>);
    locator.eager<BranchBloc>(needs<FetchBranchesUseCase, BranchRepository, SelectBranchUseCase>);
}

} // namespace vantrel::menu
