#pragma once

#include "features/shift/presentation/count/denomination_count.h"
#include "runtime/task.h"
#include "shared/kit/node.h"

namespace vantrel::shift {

/// Counts the cash note by note, always from zero. Nothing when it is closed without confirming.
Task<std::optional<DenominationCountResult>> showDenominationCountDialog(QWidget* context);

/// What the closer of a till is asked to do before counting.
struct CashierInstructionsBanner : Node {
    CashierInstructionsBanner();
};

/// Starts or repeats a count, and shows the counted total.
struct DenominationCountCard : Node {
    DenominationCountCard(Prop<std::optional<DenominationCountResult>> result, Callback onCount);
};

} // namespace vantrel::shift
