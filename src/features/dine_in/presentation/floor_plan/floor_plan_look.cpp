/*
 * Derives a table card's fill and outline colours from whether the table is taken and has an open
 * bill, blending each theme's colours separately.
 */
#include "features/dine_in/presentation/floor_plan/floor_plan_look.h"

namespace vantrel::dine_in {
namespace {

// Only `top`'s alpha weighs the blend, and qRgb makes the result opaque: alpha 51 is 0.2, so 200
// over 100 gives 120.
QRgb composed(QRgb top, QRgb bottom)
{
    const double alpha = qAlpha(top) / 255.0;
    const auto channel = [alpha](int over, int under) { return qRound(over * alpha + under * (1 - alpha)); };
    return qRgb(channel(qRed(top), qRed(bottom)), channel(qGreen(top), qGreen(bottom)),
                channel(qBlue(top), qBlue(bottom)));
}

} // namespace

Color laidOver(Color top, Color bottom)
{
    return {composed(top.light, bottom.light), composed(top.dark, bottom.dark)};
}

Color tableFill(bool occupied)
{
    return occupied ? laidOver(AppColors::warningBg, AppColors::cardColor) : AppColors::cardColor;
}

Color tableOutline(bool occupied, bool hasOpenBill)
{
    if (!occupied)
        return AppColors::borderColor;
    return AppColors::warning.withAlpha(hasOpenBill ? 0.35 : 0.60);
}

} // namespace vantrel::dine_in
