/*
 * Chooses the colour to paint: a pair's light or dark half by the current look, and white or `ink`
 * for text on a fill, decided for each half separately.
 */
#include "core/theme/app_colors.h"

#include "core/theme/look.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr QRgb ink = 0xFF0F172A;

// WCAG relative luminance, from 0 for black to 1 for white; alpha is ignored.
double luminance(QRgb argb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(argb)) + 0.7152 * linear(qGreen(argb)) + 0.0722 * linear(qBlue(argb));
}

QRgb readableOn(QRgb fill)
{
    const double level = luminance(fill) + 0.05;
    // Compares contrast ratios, and a tie goes to white. On black, `level` is 0.05, so white
    // scores 1.05 / 0.05 = 21.
    return 1.05 / level >= level / (luminance(ink) + 0.05) ? AppColors::white.light : ink;
}

} // namespace

QColor Color::resolve() const
{
    return QColor::fromRgba(light != dark && AppColors::isDark() ? dark : light);
}

bool AppColors::isDark()
{
    return Look::current().isDark();
}

Color AppColors::onFill(Color fill)
{
    return {readableOn(fill.light), readableOn(fill.dark)};
}

} // namespace vantrel
