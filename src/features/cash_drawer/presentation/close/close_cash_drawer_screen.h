/*
 * Declares the close screen together with the state that its steps share. Whether the close is
 * blocked or unlocked is worked out from the blockers, the count and the closing flag at each
 * call, so no separate flag has to be kept in line with them.
 */
#pragma once

#include "features/cash_drawer/domain/drawer_close_blockers.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/shift/presentation/count/denomination_count.h"
#include "features/sync/domain/sync_repository.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cash_drawer {

using shift::DenominationCountResult;

/// Ends the custody of the open drawer: clear what blocks it, count the cash, close and print the settlement.
class CloseCashDrawerScreen : public View {
public:
    CloseCashDrawerScreen();

private:
    Node steps(bool sideBySide);
    Node checkStep();
    Node countStep();
    Node finishStep();
    Node finishCard();

    bool isBlocked() const { return blockers_().isBlocked(); }
    bool isUnlocked() const { return !closing_() && count_() && !isBlocked(); }

    Action recheckBlockers();
    Action syncNow();
    void onSyncChanged();
    Action visit(QString route);
    Action count();
    Action confirmAndClose();

    CashDrawerBloc& drawer_ = BlocScope::of<CashDrawerBloc>();
    sync::SyncRepository& queue_ = BlocScope::of<sync::SyncRepository>();
    Var<QString> notes_;
    Var<std::optional<DenominationCountResult>> count_;
    Var<DrawerCloseBlockers> blockers_;
    Var<bool> closing_;
    Var<bool> checking_;
    // Starts from the queue's own state, so that the end of a sync already running when the screen
    // opens is noticed. queue_ has to stay declared above it, as members are initialised in that
    // order.
    Var<bool> syncing_{queue_.isSyncing()};
    bool recheckQueued_ = false;
};

} // namespace vantrel::cash_drawer
