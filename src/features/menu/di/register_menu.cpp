#include "features/menu/di/register_menu.h"

#include "core/events/app_event_bus.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/data/branch_repository_impl.h"
#include "features/menu/data/menu_repository_impl.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/menu_bloc.h"

namespace vantrel::menu {
namespace {

std::optional<QString> signedInUserId(ServiceLocator& locator)
{
    const auto* auth = locator.find<auth::AuthBloc>();
    return auth && auth->state().user ? std::optional{auth->state().user->id} : std::nullopt;
}

} // namespace

void registerMenu(ServiceLocator& locator)
{
    locator.lazy<MenuRemoteDataSource>(needs<ApiClient>);
    locator.lazy<MenuLocalDataSource>(needs<DatabaseHelper>);
    locator.lazy<MenuRepository>([&] {
        return std::make_unique<MenuRepositoryImpl>(locator.get<MenuRemoteDataSource>(),
                                                    locator.get<MenuLocalDataSource>(),
                                                    [&] { return locator.get<BranchRepository>().selectedBranchId(); });
    });

    locator.lazy<BranchRemoteDataSource>(needs<ApiClient>);
    locator.lazy<BranchLocalDataSource>(needs<DatabaseHelper, Preferences>);
    locator.lazy<BranchRepository>([&] {
        return std::make_unique<BranchRepositoryImpl>(locator.get<BranchRemoteDataSource>(),
                                                      locator.get<BranchLocalDataSource>(),
                                                      [&] { return signedInUserId(locator); });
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
