/*
 * Builds one Qt palette for each theme from a single role table, the theme being chosen by a
 * pointer to the member of `Color` that holds its value.
 */
#include "core/theme/app_theme.h"

#include "core/theme/app_colors.h"

namespace vantrel {
namespace {

QPalette paletteOf(QRgb Color::* theme)
{
    const std::pair<QPalette::ColorRole, Color> roles[] = {
        {QPalette::Window, AppColors::scaffoldBg},
        {QPalette::WindowText, AppColors::titleColor},
        {QPalette::Base, AppColors::transparent},
        {QPalette::Text, AppColors::titleColor},
        {QPalette::PlaceholderText, AppColors::placeholder},
        {QPalette::Button, AppColors::cardColor},
        {QPalette::ButtonText, AppColors::titleColor},
        {QPalette::Highlight, AppColors::accent},
        {QPalette::HighlightedText, AppColors::onFill(AppColors::accent)},
        {QPalette::ToolTipBase, AppColors::slateButton},
        {QPalette::ToolTipText, AppColors::white},
    };
    QPalette palette;
    // `fromRgba` keeps the alpha, which building a QColor straight from a QRgb would drop.
    for (const auto& [role, color] : roles)
        palette.setColor(role, QColor::fromRgba(color.*theme));
    // Comes after the loop, whose `setColor` without a group sets all groups and would overwrite
    // this one.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(AppColors::mutedText.*theme));
    return palette;
}

} // namespace

QPalette AppTheme::lightTheme()
{
    return paletteOf(&Color::light);
}

QPalette AppTheme::darkTheme()
{
    return paletteOf(&Color::dark);
}

} // namespace vantrel
