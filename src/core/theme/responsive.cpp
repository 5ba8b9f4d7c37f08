/*
 * Turns lengths and screen classes into answers for the current look, read afresh at each call, so
 * a stored `Length` holds no final pixels.
 */
#include "core/theme/responsive.h"

#include "core/theme/look.h"

#include <algorithm>

namespace vantrel {

double Length::px() const
{
    switch (unit_) {
    case Unit::width: return value_ * Look::current().widthFactor();
    case Unit::height: return value_ * Look::current().heightFactor();
    case Unit::pixels: break;
    }
    return value_;
}

QSizeF resolveDesignSize(QSizeF window)
{
    if (window.isEmpty())
        return {1280, 800};
    const double base = window.width() <= window.height() ? 800 : 1280;
    // 1920 by 1080 gives 1.5, held to 1.25, so the design size is 1536 by 864; dividing both sides
    // keeps the window's proportions.
    return window / std::clamp(window.width() / base, 0.85, 1.25);
}

int screenWidth()
{
    return Look::current().windowSize().width();
}

int screenHeight()
{
    return Look::current().windowSize().height();
}

ScreenType screenType()
{
    const int width = screenWidth();
    if (width < 600)
        return ScreenType::phone;
    if (width < 840)
        return ScreenType::tabletSmall;
    return width < 1024 ? ScreenType::tabletLarge : ScreenType::desktop;
}

bool isPhone()
{
    return screenType() == ScreenType::phone;
}

bool isMobile()
{
    return isPhone();
}

bool isTabletUp()
{
    return !isPhone();
}

bool isCompact()
{
    // A 1000 by 1200 window is compact, a 1000 by 800 one is not.
    return isPhone() || (screenWidth() < 1100 && screenWidth() < screenHeight());
}

} // namespace vantrel
