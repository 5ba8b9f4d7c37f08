/*
 * Declares the branch choice page, whose body depends on a phase worked out afresh from the blocs,
 * the repository and its own loading flag.
 */
#pragma once

#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/presentation/branch_bloc.h"
#include "runtime/action.h"
#include "runtime/json.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::auth {

class BranchSelectionScreen : public View {
public:
    BranchSelectionScreen();

private:
    enum class Phase { loading, failed, listed };

    Phase phase() const;
    Node bodyFor(Phase phase);
    Node branchTile(const Json& branch);
    Node allBranchesTile();

    Action fetch();
    /// No id picks all branches.
    Action pick(std::optional<QString> id);

    AuthBloc& auth_ = BlocScope::of<AuthBloc>();
    menu::BranchBloc& branchBloc_ = BlocScope::of<menu::BranchBloc>();
    menu::BranchRepository& branches_ = BlocScope::of<menu::BranchRepository>();
    // Must stay below branches_: members are initialised in order of declaration, and this one
    // reads it.
    Var<bool> loading_{!branches_.signInListFresh()};
    // A plain flag, as nothing drawn depends on it.
    bool busy_ = false;
};

} // namespace vantrel::auth
