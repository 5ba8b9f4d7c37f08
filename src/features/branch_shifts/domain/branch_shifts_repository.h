#pragma once

#include "features/branch_shifts/domain/shift_day_status.h"
#include "runtime/task.h"

namespace vantrel::branch_shifts {

class BranchShiftsRepository {
public:
    virtual ~BranchShiftsRepository() = default;

    /// Never fails: without an answer for the branch, the phase is `unknown`.
    virtual Task<ShiftDayStatus> currentStatus(QString branchId) = 0;
};

} // namespace vantrel::branch_shifts
