#pragma once

#include "runtime/task.h"

#include <QDate>

#include <optional>

class QWidget;

namespace vantrel {

/// A month calendar; a tap on a day from `first` to `last` picks it. Days are named like "day_2026-03-07".
Task<std::optional<QDate>> showDatePicker(QWidget* context, QDate initial, QDate first, QDate last);

/// A first and a last day, both included.
struct DateRange {
    QDate first;
    QDate last;
    bool operator==(const DateRange&) const = default;
};

/// A month calendar for a range of days from `first` to `last`: the first tap sets the start, the second the end
/// (an earlier day starts again), and "confirm" gives the range; one day alone is a range of that day. `current` is
/// shown picked. Cancelling gives nothing.
Task<std::optional<DateRange>> showDateRangePicker(QWidget* context, std::optional<DateRange> current, QDate first,
                                                   QDate last);

} // namespace vantrel
