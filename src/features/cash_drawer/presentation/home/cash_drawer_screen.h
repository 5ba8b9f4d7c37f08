#pragma once

#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cash_drawer {

/// The open drawer with its ledger, or the invitation to open one.
class CashDrawerScreen : public View {
public:
    CashDrawerScreen();

private:
    Node topBar();
    Node body(bool phone);
    Node unassignedBanner();
    Node noDrawerCard();

    void refresh();
    Action openDrawer();
    /// Leaves for the role's home when this is the first page; otherwise refreshes.
    void goHome();
    Action newMovement();
    Action visit(QString route);

    CashDrawerBloc& drawer_ = BlocScope::of<CashDrawerBloc>();
    auth::AuthBloc& auth_ = BlocScope::of<auth::AuthBloc>();
};

} // namespace vantrel::cash_drawer
