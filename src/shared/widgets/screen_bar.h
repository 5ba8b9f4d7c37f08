#pragma once

#include "runtime/event_queue.h"
#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

/// The top bar of a page, with a back button when there is a page to go back to.
struct AppScreenBar : Node {
    static constexpr Length barHeight = 64_r;

    struct Options {
        Text title;
        /// Before the title, such as a screen's icon on its tile.
        Node titleLeading;
        Node titleTrailing;
        std::vector<Node> actions;
        /// Such as `AppScreenTabs`.
        Node bottom;
        /// A coloured bar in place of the card's colour; the title and the back button take what reads on it, and
        /// the actions should be `barAction`s.
        std::optional<Prop<Color>> fill;
        /// One centred line at 16 points, for a bar that names what the page is about rather than the page.
        bool centerTitle = false;
    };
    explicit AppScreenBar(Options options);
};

/// An action of a bar with a fill: the icon in what reads on that fill.
Node barAction(Prop<Icons> icon, Text tooltip, Prop<Color> fill, Callback onPressed, Prop<bool> enabled = true);

/// The bar's "refresh" action: reloads the page, and waits while `enabled` is false.
Node refreshAction(Prop<bool> enabled, Callback onPressed);

/// Marks `bar` as the top bar of its page: a toast keeps clear of it. `AppScreenBar` does this itself.
void markAsTopBar(QWidget* bar);
/// Where the lowest top bar shown in `window` ends, in its coordinates; 0 when it shows none.
int topBarsBottom(const QWidget* window);

/// A strip of tabs, named "tab_0", "tab_1" and so on.
struct AppScreenTabs : Node {
    struct Tab {
        Text label;
        Icons icon = Icons::none;
        /// Before the icon and the label, such as a coloured mark.
        Node leading;
        Node trailing;
        /// What a screen reader hears, where it says more than the label, such as how many the tab holds.
        std::optional<Text> spoken;
    };
    struct Options {
        std::vector<Tab> tabs;
        Prop<int> selected;
        /// Tabs as wide as their labels, from the start; otherwise they share the width.
        bool isScrollable = true;
        std::function<void(int)> onSelected;
        /// The tabs exclude each other: screen readers hear them as one group of choices with this name.
        std::optional<Text> label;
    };
    explicit AppScreenTabs(Options options);
};

} // namespace vantrel
