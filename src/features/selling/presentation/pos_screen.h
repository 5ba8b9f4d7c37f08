#pragma once

#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/menu_bloc.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::selling {

/// The selling screen: the menu between the rail and the cart panel, or, in a compact window, over the cart's bar.
class PosScreen : public View {
public:
    PosScreen();

private:
    Node sellingColumn();

    void start();
    void listen();
    /// Reads the branches, and quietly the menu of the one that is selected or comes to be.
    void fetchBranchAndMenu();
    void refresh();
    void retryMenu();

    menu::MenuBloc& menu_ = BlocScope::of<menu::MenuBloc>();
    menu::BranchBloc& branches_ = BlocScope::of<menu::BranchBloc>();
    Var<QString> search_;
    Subscription branchFetch_;
};

} // namespace vantrel::selling
