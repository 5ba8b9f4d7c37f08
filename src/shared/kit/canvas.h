#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

/// Paints what it likes, and again when something it read changes. It has no size of its own.
struct Canvas : Node {
    using Paint = std::function<void(QPainter& painter, const QRectF& area)>;
    explicit Canvas(Paint paint);

    /// Repaints continuously while it is on screen; `phase` runs from 0 to 1 in each period.
    static Node looping(int periodMs, std::function<void(QPainter&, const QRectF&, double phase)> paint);
};

struct Icon : Node {
    explicit Icon(Prop<Icons> icon, Prop<Length> size = 20_sp, Prop<Color> color = AppColors::iconColor);
};

/// An icon in the middle of a tinted square, or of a circle with `fullyRounded`.
struct IconTile : Node {
    struct Options {
        Prop<Icons> icon;
        Prop<Length> size = 40_r;
        Prop<Length> iconSize = 20_sp;
        Prop<Color> color = AppColors::iconColor;
        Prop<Color> fill = AppColors::iconBg;
        Prop<Length> radius = 10_r;
    };
    explicit IconTile(Options options);
};

struct Spinner : Node {
    explicit Spinner(Prop<Length> size = 20, Prop<Color> color = AppColors::accent, Length stroke = 2.5);
};

/// A grey stand-in for content that is loading, with a highlight that sweeps across it. Give it a size.
struct Shimmer : Node {
    explicit Shimmer(Length radius = 12);
};

} // namespace vantrel
