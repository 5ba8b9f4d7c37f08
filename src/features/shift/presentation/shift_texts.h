#pragma once

#include "core/theme/app_colors.h"
#include "features/shift/domain/shift_entities.h"

namespace vantrel::shift {

/// "#12", or "#-" for a shift without a number, set left to right in Arabic too.
QString shiftNumberText(const ShiftEntity& shift);

/// What the count of a shift came to: a translation key and its colour.
struct ShiftVerdict {
    QString key;
    Color color;

    bool operator==(const ShiftVerdict&) const = default;
};

/// "activeShift" while open; then "balanced", "overage" or "shortage" by the variance to the halala, as the
/// settlement prints it; "notReconciled" for a till that was never counted.
ShiftVerdict verdictOf(const ShiftEntity& shift);

} // namespace vantrel::shift
