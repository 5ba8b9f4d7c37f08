#pragma once

#include "features/shift/presentation/shift_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

namespace vantrel::shift {

/// A label at the start and its value at the end, each on one line.
Node shiftRow(Text label, Text value);

/// The signed-in user's open shift, its running totals and its four quick actions.
class ActiveShiftCard : public View {
public:
    /// `afterClosed` runs when the close page closed the shift.
    ActiveShiftCard(Prop<ShiftEntity> shift, Callback afterClosed);

private:
    Action close();

    Callback afterClosed_;
};

/// A shift that another user left open on the device, and the way to close it.
struct ShiftHandoverCard : Node {
    ShiftHandoverCard(const ShiftEntity& shift, Callback onClose);
};

/// The invitation to open a shift.
struct OpenShiftCta : Node {
    explicit OpenShiftCta(Callback onOpen);
};

/// "all", "open" or "closed".
struct ShiftHistoryFilters : Node {
    ShiftHistoryFilters(Prop<QString> selected, std::function<void(const QString&)> onChanged);
};

} // namespace vantrel::shift
