/*
 * Renders a status for diagnostics, for example ShiftDayStatus(running, current=3, next=null,
 * remaining=120s). The day's shift list and next start time are left out.
 */
#include "features/branch_shifts/domain/shift_day_status.h"

#include "core/utils/enum_names.h"

namespace vantrel::branch_shifts {
namespace {

// The names follow the order of the enumerators, so both must change together.
constexpr EnumNames<ShiftDayPhase, 5> phases{{"running", "lastShiftRunning", "betweenShifts", "dayOver", "unknown"}};

QString textOf(std::optional<qint64> number)
{
    return number ? QString::number(*number) : "null";
}

} // namespace

QString ShiftDayStatus::toString() const
{
    return QString{"ShiftDayStatus(%1, current=%2, next=%3, remaining=%4s)"}.arg(phases.nameOf(phase), textOf(current),
                                                                                 textOf(next), textOf(remaining));
}

} // namespace vantrel::branch_shifts
