#pragma once

#include "runtime/task.h"

#include <optional>

class QWidget;

namespace vantrel {

/// As a maximum it stands for unlimited stock.
inline constexpr int unlimitedQuantity = 9'999'999;

/// A keypad for typing a quantity from 1 to `max`. Nothing when it was cancelled.
Task<std::optional<int>> showQuantityPad(QWidget* context, int initial, int max);

} // namespace vantrel
