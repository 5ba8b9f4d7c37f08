/*
 * Lets a payment go ahead at once for roles that do not operate a drawer; for the others it
 * refreshes the active drawer first, then asks the repository whether this user may take payment
 * on the selected branch.
 */
#include "features/cash_drawer/presentation/cash_drawer_gate.h"

#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "shared/navigation/bloc_scope.h"
#include "shared/widgets/app_dialog.h"

namespace vantrel::cash_drawer {

Task<bool> ensureCashDrawerOpen(QWidget* context)
{
    const auth::AuthState session = BlocScope::of<auth::AuthBloc>().state();
    if (!Roles::canOperateDrawer(session.role()))
        co_return true;

    // The widget may be destroyed during the read, so the dialog opens only if the guarded pointer
    // still holds it; the answer is false either way.
    const QPointer view{context};
    auto& drawers = BlocScope::of<CashDrawerRepository>();
    const std::optional<QString> branchId = BlocScope::of<menu::BranchRepository>().selectedBranchId();
    co_await drawers.loadActiveDrawer({.branchId = branchId, .budget = drawerReadBudget, .trustLiveFor = 300s});
    if (drawers.canTakePayment(branchId, session.user ? session.user->id : QString{}))
        co_return true;

    if (view) {
        co_await AppDialog::info(view, {.title = tr("shiftRequiredTitle"),
                                        .message = tr("shiftRequiredMessage"),
                                        .icon = Icons::pointOfSale,
                                        .buttonLabel = tr("close")});
    }
    co_return false;
}

} // namespace vantrel::cash_drawer
