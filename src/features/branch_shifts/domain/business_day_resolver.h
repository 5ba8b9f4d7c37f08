#pragma once

#include "runtime/json.h"

#include <QDate>

namespace vantrel::branch_shifts {

/// Reads the working days in a branch's record, which may be null.
class BusinessDayResolver {
public:
    /// The valid opening periods on that weekday. Throws `JsonError` for an opening day whose "day" is no number.
    static int shiftCountOn(const Json& branch, QDate date);
    /// As the back office numbers the weekdays: 0 is Sunday.
    static int dashboardDayOf(QDate date) { return date.dayOfWeek() % 7; }
};

} // namespace vantrel::branch_shifts
