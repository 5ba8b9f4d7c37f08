/*
 * Turns a shift into the short texts and colours that stand for its number and for the result of
 * its count.
 */
#include "features/shift/presentation/shift_texts.h"

#include "core/utils/money.h"
#include "features/shift/presentation/shift_colors.h"
#include "shared/widgets/texts.h"

namespace vantrel::shift {

QString shiftNumberText(const ShiftEntity& shift)
{
    return leftToRight("#" + (shift.shiftNumber ? QString::number(*shift.shiftNumber) : QString{"-"}));
}

ShiftVerdict verdictOf(const ShiftEntity& shift)
{
    if (shift.isOpen())
        return {"activeShift", ShiftColors::balanced};
    // Must come before the variance is read: a missing variance becomes 0 there, and a till that
    // nobody counted would pass as balanced.
    if (!shift.wasReconciled())
        return {"notReconciled", ShiftColors::notReconciled};
    // Rounded first: 50.01 counted against 50 is a halala over, not a balanced till.
    const double variance = toHalala(shift.variance.value_or(0));
    if (variance == 0)
        return {"balanced", ShiftColors::balanced};
    return variance > 0 ? ShiftVerdict{"overage", ShiftColors::over} : ShiftVerdict{"shortage", ShiftColors::shortage};
}

} // namespace vantrel::shift
