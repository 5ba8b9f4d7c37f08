#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

/// One payment method to choose from.
struct CheckoutChip : Node {
    struct Options {
        Text label;
        Icons icon;
        Prop<bool> selected;
        Callback onTap;
        Color accent = AppColors::iconColor;
        Length iconSize;
        Length fontSize;
        int maxLines = 1;
    };
    explicit CheckoutChip(const Options& options);

    // Labels are measured bold, as a selected chip draws them.

    /// The narrowest chip in which every label fits two lines without breaking a word.
    static int narrowestFor(const QStringList& labels, Length fontSize);
    static bool fitOneLine(const QStringList& labels, Length fontSize, double chipWidth);
    static double minHeight(int lines, Length iconSize, Length fontSize);
};

/// The card of a choice: tinted and outlined in `accent` while it is selected.
Decoration choiceSurface(const Prop<bool>& selected, Color accent);

} // namespace vantrel::checkout
