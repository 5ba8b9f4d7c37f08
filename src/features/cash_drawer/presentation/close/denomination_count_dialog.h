#pragma once

#include "features/cash_drawer/presentation/close/denomination_count.h"
#include "runtime/task.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// Counts the cash note by note, always from zero. Nothing when it is closed without confirming.
Task<std::optional<DenominationCountResult>> showDenominationCountDialog(QWidget* context);

/// Starts or repeats a count, and shows the counted total.
struct DenominationCountCard : Node {
    DenominationCountCard(Prop<std::optional<DenominationCountResult>> result, Callback onCount);
};

} // namespace vantrel::cash_drawer
