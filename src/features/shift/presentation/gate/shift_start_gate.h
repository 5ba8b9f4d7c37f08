#pragma once

#include "runtime/action.h"

#include <optional>

class QWidget;

namespace vantrel::shift {

enum class ShiftGateAction { openShift, printer };

/// Asks whether to open a shift or to set up the printers first. Nothing when it was closed.
Task<std::optional<ShiftGateAction>> showShiftStartSheet(QWidget* context);

struct ShiftStartGate {
    /// Offers a shift while none is active here or open anywhere on the device. After an open the selling screen
    /// takes the page's place; the printers' page is left to its own back button.
    static Action maybeShow(QWidget* context);
};

} // namespace vantrel::shift
