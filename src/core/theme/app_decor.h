#pragma once

#include "core/theme/app_colors.h"
#include "core/theme/responsive.h"
#include "runtime/prop.h"

#include <optional>

namespace vantrel {

/// Sides in reading direction: `start` is the right in Arabic.
enum class Sides { all, top, bottom, start, end };

struct Shadow {
    Color color;
    Length blur;
    Length offsetY;
};

/// The radius of a pill or a circle.
inline constexpr Length fullyRounded = 9999;

struct Decoration {
    Prop<Color> fill;
    Prop<Color> border;
    Prop<Length> borderWidth = 1;
    Prop<Length> radius;
    Shadow shadow;
    /// Where the border is drawn.
    Sides borderSides = Sides::all;
    /// Which side's two corners are rounded.
    Sides corners = Sides::all;
    /// With it, the fill runs from the top start corner to this colour at the bottom end corner.
    std::optional<Color> gradientTo;
};

namespace AppColors {
inline constexpr Shadow cardShadow{.color = {0x0D101828, 0}, .blur = 2, .offsetY = 1};
}

namespace AppDecor {

inline Decoration card(Length radius = 16)
{
    return {.fill = AppColors::cardColor,
            .border = AppColors::borderColor,
            .radius = radius,
            .shadow = AppColors::cardShadow};
}

inline Decoration input()
{
    return {.fill = AppColors::cardColor, .border = AppColors::inputBorder, .radius = 12};
}

inline Decoration inset()
{
    return {.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 12};
}

} // namespace AppDecor
} // namespace vantrel
