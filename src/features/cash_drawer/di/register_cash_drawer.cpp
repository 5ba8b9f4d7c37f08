/*
 * Wires the drawer feature into the service locator. Remote source, local store, repository and
 * use cases are registered lazily, and the order linker and the bloc are then built at once, which
 * pulls in the repository they share. The services these two depend on, directly or through the
 * repository, must therefore be registered before this runs. Session details and floors reach the
 * feature as functions, so they are looked up at the time of use.
 */
#include "features/cash_drawer/di/register_cash_drawer.h"

#include "core/auth/access.h"
#include "core/database/database_helper.h"
#include "core/network/api_client.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/data/cash_drawer_repository_impl.h"
#include "features/cash_drawer/domain/cash_drawer_order_linker.h"
#include "features/cash_drawer/domain/drawer_close_blockers.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/domain/tables_data_source.h"

namespace vantrel::cash_drawer {
namespace {

std::unique_ptr<CashDrawerRepository> makeRepository(ServiceLocator& locator)
{
    const auto& auth = locator.get<auth::AuthBloc>();
    const auto& branches = locator.get<menu::BranchRepository>();
    // The lambdas read the signed-in user and the branch at each call, so a change of either is
    // seen without rebuilding the repository. They hold references, so the auth bloc and the
    // branch repository must outlive it. With no user, the id is an empty string, which
    // `DrawerSession` takes as signed out.
    DrawerSession session{
        .userId = [&auth] { return auth.state().user ? auth.state().user->id : QString{}; },
        .selectedBranchId = [&branches] { return branches.selectedBranchId(); },
        .reachesDrawer = [&auth] { return Access::reachesDrawer(auth.state().user); },
    };
    return std::make_unique<CashDrawerRepositoryImpl>(locator.get<CashDrawerRemoteDataSource>(),
                                                      locator.get<CashDrawerLocalStore>(), branches.changes(),
                                                      locator.get<AppEventBus>(), std::move(session));
}

std::unique_ptr<CheckDrawerCloseBlockersUseCase> makeCloseGuard(ServiceLocator& locator)
{
    // The branch and table services are fetched when the check runs, not when it is built. A
    // branch that is passed in wins; without one, the branch selected at that moment is used. The
    // locator is held by reference and has to outlive the use case.
    const auto fetchFloors = [&locator](const std::optional<QString>& branchId) {
        const auto selected = locator.get<menu::BranchRepository>().selectedBranchId();
        return locator.get<tables::TablesDataSource>().fetchFloors(branchId ? branchId : selected);
    };
    return std::make_unique<CheckDrawerCloseBlockersUseCase>(locator.get<CashDrawerRepository>(),
                                                             locator.get<sync::SyncRepository>(), fetchFloors);
}

} // namespace

void registerCashDrawer(ServiceLocator& locator)
{
    locator.lazy<CashDrawerRemoteDataSource>(needs<ApiClient>);
    locator.lazy<CashDrawerLocalStore>(needs<DatabaseHelper>);
    // Needs its own factory because the session is made of functions, which `needs` with its list
    // of service types does not supply. The same goes for the close check below.
    locator.lazy<CashDrawerRepository>([&] { return makeRepository(locator); });

    locator.lazy<LoadActiveDrawerUseCase>(needs<CashDrawerRepository>);
    locator.lazy<OpenCashDrawerUseCase>(needs<CashDrawerRepository>);
    locator.lazy<CloseCashDrawerUseCase>(needs<CashDrawerRepository>);
    locator.lazy<AddDrawerMovementUseCase>(needs<CashDrawerRepository>);
    locator.lazy<LoadDrawerTransactionsUseCase>(needs<CashDrawerRepository>);
    locator.lazy<LoadAttachableOrdersUseCase>(needs<CashDrawerRepository>);
    locator.lazy<AttachOrdersUseCase>(needs<CashDrawerRepository>);
    locator.lazy<LoadDrawerStaffUseCase>(needs<CashDrawerRepository>);
    locator.lazy<LoadDrawersHistoryUseCase>(needs<CashDrawerRepository>);
    locator.lazy<CloseDrawerByIdUseCase>(needs<CashDrawerRepository>);
    locator.lazy<CheckDrawerCloseBlockersUseCase>([&] { return makeCloseGuard(locator); });

    // Built now, so that the repository hears of sign-outs and branch changes before any screen asks for it.
    locator.eager<CashDrawerOrderLinker>(needs<AppEventBus, CashDrawerRepository, sync::SyncRepository>);
    // Has to stay after the lazy registrations above, since its use cases and the repository are
    // looked up while it is built.
    locator.eager<CashDrawerBloc>(
        needs<CashDrawerRepository, LoadActiveDrawerUseCase, OpenCashDrawerUseCase, CloseCashDrawerUseCase,
              AddDrawerMovementUseCase, AttachOrdersUseCase, LoadDrawerTransactionsUseCase, AppEventBus>);
}

} // namespace vantrel::cash_drawer
