#pragma once

#include "features/shift/presentation/count/denomination_count.h"
#include "features/shift/presentation/shift_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::shift {

/// Closes the active shift against a cash count, with a printed settlement. The page leaves once the shift is
/// closed; whoever pushed it reads the outcome in `ShiftState::lastClosed`.
class CloseShiftScreen : public View {
public:
    CloseShiftScreen();

private:
    Node content();
    Action count();
    Action confirmAndClose();

    ShiftBloc& shifts_ = BlocScope::of<ShiftBloc>();
    Var<std::optional<DenominationCountResult>> count_;
    Var<QString> notes_;
    Var<bool> busy_;
};

/// The shift's number, opener, opening time and orders.
struct CloseShiftSummaryCard : Node {
    explicit CloseShiftSummaryCard(Prop<ShiftEntity> shift);
};

} // namespace vantrel::shift
