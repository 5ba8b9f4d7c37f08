#pragma once

#include "features/branch_shifts/domain/shift_day_status.h"
#include "runtime/json.h"

namespace vantrel::branch_shifts {

/// One branch's row in the server's report of current shifts.
struct CurrentShiftModel {
    QString branchId;
    std::optional<qint64> todayShifts;
    std::optional<qint64> currentShift;
    std::optional<qint64> nextShift;
    std::optional<qint64> shiftRemainingTime;
    std::optional<qint64> nextShiftTime;

    /// Throws `JsonError`.
    static CurrentShiftModel fromJson(const Json& row);
    ShiftDayStatus toStatus() const;
};

} // namespace vantrel::branch_shifts
