/*
 * Turns a JSON row into a typed model and then into the status the domain works with, deriving the
 * phase on the way.
 */
#include "features/branch_shifts/data/current_shift_model.h"

namespace vantrel::branch_shifts {
namespace {

ShiftDayPhase phaseOf(const CurrentShiftModel& row)
{
    // Only the presence of a figure counts, not its value. A current shift 2 without a next one is
    // the last shift running; with neither, the day is over.
    if (row.currentShift)
        return row.nextShift ? ShiftDayPhase::running : ShiftDayPhase::lastShiftRunning;
    return row.nextShift ? ShiftDayPhase::betweenShifts : ShiftDayPhase::dayOver;
}

} // namespace

CurrentShiftModel CurrentShiftModel::fromJson(const Json& row)
{
    // Absent figures stay empty instead of becoming 0, which phaseOf() would take for a shift.
    return {
        .branchId = json::textOf(json::at(row, "branchId")).value_or(QString{}),
        .todayShifts = json::optionalTruncated(row, "todayShifts"),
        .currentShift = json::optionalTruncated(row, "currentShift"),
        .nextShift = json::optionalTruncated(row, "nextShift"),
        .shiftRemainingTime = json::optionalTruncated(row, "shiftRemainingTime"),
        .nextShiftTime = json::optionalTruncated(row, "nextShiftTime"),
    };
}

ShiftDayStatus CurrentShiftModel::toStatus() const
{
    return {
        .phase = phaseOf(*this),
        .current = currentShift,
        .next = nextShift,
        .todayShifts = todayShifts,
        .remaining = shiftRemainingTime,
        .nextShiftTime = nextShiftTime,
    };
}

} // namespace vantrel::branch_shifts
