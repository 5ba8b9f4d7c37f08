#pragma once

#include <QString>

#include <optional>

namespace vantrel::branch_shifts {

enum class ShiftDayPhase {
    running,          ///< A shift runs, and another follows today.
    lastShiftRunning, ///< The day's last shift runs.
    betweenShifts,    ///< None runs, and another starts later today.
    dayOver,          ///< None runs, and none follows.
    unknown,          ///< There is no answer for the branch.
};

/// Where a branch stands in its business day.
struct ShiftDayStatus {
    ShiftDayPhase phase = ShiftDayPhase::unknown;
    std::optional<qint64> current;
    std::optional<qint64> next;
    std::optional<qint64> todayShifts;
    /// Seconds until the running shift ends.
    std::optional<qint64> remaining;
    /// In Unix seconds.
    std::optional<qint64> nextShiftTime;

    /// For diagnostic lines.
    QString toString() const;

    bool operator==(const ShiftDayStatus&) const = default;
};

} // namespace vantrel::branch_shifts
