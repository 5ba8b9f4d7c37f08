#pragma once

#include <QSizeF>

namespace vantrel {

/// A length in logical pixels (`12`) or in design units that scale with the window (`12_w`, `12_h`, `12_r`, `12_sp`).
class Length {
public:
    enum class Unit { pixels, width, height };

    constexpr Length(double value = 0, Unit unit = Unit::pixels) : value_(value), unit_(unit) {}

    /// In logical pixels, for the current look.
    double px() const;
    int rounded() const { return qRound(px()); }

    constexpr Length operator*(double factor) const { return {value_ * factor, unit_}; }
    bool operator==(const Length&) const = default;

private:
    double value_;
    Unit unit_;
};

// The height factor is never below the width factor, so radii and fonts both follow the width. The phone units undo
// the smallest scale, 0.85, at which every phone is.
#define VANTREL_LENGTH_LITERAL(suffix, unit, divisor)                                                                  \
    constexpr Length operator""##suffix(long double value)                                                             \
    {                                                                                                                  \
        return {static_cast<double>(value) / (divisor), Length::Unit::unit};                                           \
    }                                                                                                                  \
    constexpr Length operator""##suffix(unsigned long long value)                                                      \
    {                                                                                                                  \
        return {static_cast<double>(value) / (divisor), Length::Unit::unit};                                           \
    }
VANTREL_LENGTH_LITERAL(_w, width, 1)
VANTREL_LENGTH_LITERAL(_h, height, 1)
VANTREL_LENGTH_LITERAL(_r, width, 1)
VANTREL_LENGTH_LITERAL(_sp, width, 1)
VANTREL_LENGTH_LITERAL(_pd, width, 0.85)
VANTREL_LENGTH_LITERAL(_psp, width, 0.85)
#undef VANTREL_LENGTH_LITERAL

QSizeF resolveDesignSize(QSizeF window);

enum class ScreenType { phone, tabletSmall, tabletLarge, desktop };

// These read the current look's window, so a binding that calls one follows resizing.
int screenWidth();
int screenHeight();
ScreenType screenType();
bool isPhone();
bool isMobile();
bool isTabletUp();
bool isCompact();

template <typename T>
T byScreen(T phone, T tablet, T desktop)
{
    const ScreenType type = screenType();
    return type == ScreenType::phone ? phone : type == ScreenType::desktop ? desktop : tablet;
}

} // namespace vantrel
