#pragma once

#include "features/auth/presentation/auth_bloc.h"
#include "features/shift/presentation/shift_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::shift {

/// The home of the device's till shifts: the user's own open shift, one that another user left open, or the way
/// to open one; and below it the shifts kept here, newest first.
class ShiftManagementScreen : public View {
public:
    ShiftManagementScreen();

private:
    enum class Top { active, handover, open };
    enum class History { loading, failed, empty, listed };

    Top top() const;
    History history() const;
    Node topCard(Top top);
    Node historyArea(History phase);
    std::optional<QString> filterStatus() const;

    Action refresh();
    Action openShift();
    Action deleteShift(ShiftEntity shift);
    Action closeForeignShift(ShiftEntity shift);

    ShiftBloc& shifts_ = BlocScope::of<ShiftBloc>();
    auth::AuthBloc& auth_ = BlocScope::of<auth::AuthBloc>();
    Var<QString> filter_{"all"};
    Var<std::optional<ShiftEntity>> deviceOpen_;
    /// The state's history, changed only when it does: an entry on the active shift leaves the list alone.
    Var<QList<ShiftEntity>> history_;
};

} // namespace vantrel::shift
