/*
 * Defines a colour as a pair of ARGB values, one for each theme, and the palette made of such
 * pairs. The palette is fixed at compile time; the look matters only when `resolve` turns a pair
 * into a `QColor`. A resolved colour therefore does not follow a later change of theme, while the
 * pair can be resolved again.
 */
#pragma once

#include <QColor>

namespace vantrel {

/// A colour for each theme.
struct Color {
    // Written 0xAARRGGBB; without the leading FF, as in 0x2D2D2D, the alpha is 0 and nothing
    // shows.
    QRgb light = 0;
    QRgb dark = 0;

    /// Transparent.
    constexpr Color() = default;
    /// The same in both themes.
    constexpr explicit Color(QRgb argb) : light(argb), dark(argb) {}
    constexpr Color(QRgb lightArgb, QRgb darkArgb) : light(lightArgb), dark(darkArgb) {}

    constexpr Color withAlpha(double alpha) const { return withAlpha(alpha, alpha); }
    constexpr Color withAlpha(double lightAlpha, double darkAlpha) const
    {
        const auto faded = [](QRgb argb, double alpha) {
            // Replaces the old alpha instead of scaling it, rounding to the nearest step: 0.16
            // gives 40.8 + 0.5, cut to 41, or 0x29. Alpha must lie from 0 to 1, since 1.01 gives
            // 258, of which the shift keeps only 2.
            return (argb & RGB_MASK) | static_cast<QRgb>(alpha * 255 + 0.5) << 24;
        };
        return {faded(light, lightAlpha), faded(dark, darkAlpha)};
    }

    /// For the current look.
    QColor resolve() const;

    bool operator==(const Color&) const = default;
};

/// The palette, by role; the light value comes first.
namespace AppColors {

inline constexpr Color transparent;
inline constexpr Color white{0xFFFFFFFF};
inline constexpr Color black{0xFF000000};
/// The accent of the light theme, for fills that carry white text in both themes.
inline constexpr Color teal{0xFF00838F};

inline constexpr Color primary{0xFF2D2D2D, 0xFF90CAF9};
// Goes with `primary`, which is pale in the dark theme and so takes black text there.
inline constexpr Color onPrimary{0xFFFFFFFF, 0xFF000000};
inline constexpr Color secondary{0xFF4CAF50};
inline constexpr Color error{0xFFE53935};

inline constexpr Color scaffoldBg{0xFFF5F5F5, 0xFF121212};
inline constexpr Color cardColor{0xFFFFFFFF, 0xFF1E1E1E};
inline constexpr Color titleColor{0xFF37474F, 0xFFFFFFFF};
inline constexpr Color labelColor{0xFF6B7780, 0xFFBDBDBD};
inline constexpr Color secondaryText{0xFF5F6E77, 0xFFBDBDBD};
inline constexpr Color mutedText{0xFF6B7780, 0xFF9E9E9E};
inline constexpr Color placeholder{0xFF8A979F, 0xFF757575};
inline constexpr Color iconColor{0xFF00838F, 0xFF4DD0E1};
inline constexpr Color accent = iconColor;
inline constexpr Color iconBg{0xFFE0F7FA, 0xFF00363D};
// Derived from `iconColor`, as `accent` is, so a change there recolours all three.
inline constexpr Color accentBg = iconColor.withAlpha(0.10, 0.16);
// Opaque in the light theme; in the dark one, white at 10% that lightens whatever surface lies
// beneath. The next three colours work the same way.
inline constexpr Color borderColor = Color{0xFFE8EBED, 0xFFFFFFFF}.withAlpha(1, 0.10);
inline constexpr Color inputBorder = Color{0xFFDDE2E5, 0xFFFFFFFF}.withAlpha(1, 0.16);
inline constexpr Color divider = Color{0xFFEEF0F2, 0xFFFFFFFF}.withAlpha(1, 0.06);
inline constexpr Color subtleBg = Color{0xFFFAFAFA, 0xFFFFFFFF}.withAlpha(1, 0.05);
inline constexpr Color disabledBg{0xFFE0E0E0, 0xFF2A2A2A};
inline constexpr Color danger{0xFFC62828, 0xFFFF6B6B};
inline constexpr Color dangerBg = danger.withAlpha(0.09, 0.16);
inline constexpr Color warning{0xFFB26500, 0xFFFFB74D};
inline constexpr Color warningBg = warning.withAlpha(0.12, 0.16);
inline constexpr Color success{0xFF2E7D32, 0xFF6BD68F};
inline constexpr Color successBg = success.withAlpha(0.10, 0.16);
inline constexpr Color info{0xFF2563EB, 0xFF64B5F6};
inline constexpr Color infoBg = info.withAlpha(0.10, 0.16);
inline constexpr Color slateButton{0xFF37474F, 0xFF455A64};
inline constexpr Color navy{0xFF111C43, 0xFF2A3A75};
// The dark half repeats the dark value of `success` as a literal, so it does not follow a change
// made there.
inline constexpr Color newRowBg = Color{0xFFDCFCE7, 0xFF6BD68F}.withAlpha(1, 0.08);

bool isDark();

/// White or near-black, whichever reads better on `fill`.
Color onFill(Color fill);

} // namespace AppColors
} // namespace vantrel
