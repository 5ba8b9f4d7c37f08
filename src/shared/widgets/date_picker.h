#pragma once

#include "runtime/task.h"

#include <QDate>

#include <optional>

class QWidget;

namespace vantrel {

/// A month calendar; a tap on a day from `first` to `last` picks it. Days are named like "day_2026-03-07".
Task<std::optional<QDate>> showDatePicker(QWidget* context, QDate initial, QDate first, QDate last);

} // namespace vantrel
