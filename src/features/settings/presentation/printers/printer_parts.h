#pragma once

#include "shared/ui.h"

namespace vantrel::settings {

/// A card of the printer settings. The count shows from 1.
struct PrinterSection : Node {
    struct Options {
        Text title;
        Icons icon;
        Prop<int> count;
    };
    PrinterSection(Options options, const Node& content);
};

/// Hidden at 0; named "count".
struct CountPill : Node {
    explicit CountPill(Prop<int> count, Color color = AppColors::accent);
};

/// An icon on a tile of its own colour.
struct TintedIcon : Node {
    TintedIcon(Prop<Icons> icon, Prop<Color> color, Length size = 42_r);
};

/// Behind a message in a status colour.
Decoration tintedBox(Color color);

} // namespace vantrel::settings
