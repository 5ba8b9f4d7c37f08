#pragma once

#include "shared/kit/accessibility.h"
#include "shared/kit/node.h"

namespace vantrel {

/// Makes any content a button, with hover and press feedback, a keyboard focus ring and a name for screen readers.
/// A tap leaves the keyboard focus where it is.
struct Tappable : Node {
    using Parts = std::function<PaintedParts(const QRectF& area)>;
    /// What screen readers announce it as.
    enum class Role { button, checkBox, toggleSwitch };
    struct Options {
        /// For screen readers; the texts inside it when empty.
        Text label;
        Prop<bool> enabled = true;
        /// Given for a choice or a switch. A choice is announced as a button with its selected state, and a
        /// screen reader's press on it is a tap; put choices that exclude each other in a `ChoiceGroup`.
        std::optional<Prop<bool>> selected;
        /// Its radius also shapes the feedback.
        Decoration decoration;
        /// Tints the feedback.
        Prop<Color> ink = AppColors::titleColor;
        Callback onTap;
        /// A long press or a right click.
        Callback onLongPress;
        /// A check box or a switch is announced with its state, and `selected` gives it.
        Role role = Role::button;
        /// For one that paints its content itself: while no feedback shows, paints its surface and its content at
        /// once, as from a picture kept of both, and says whether it did. Else they are painted apart as always, the
        /// feedback between them. What it reads is followed as the surface and the content are.
        std::function<bool(QPainter& painter, const QRectF& area)> paintWhole;
        /// For one that paints buttons of its own, such as a card's call and directions: what each is, where it lies
        /// in `area` (as `paint` is given it) and what it does, the same code as its tap.
        Parts parts;
        /// For a way to a page, such as the rail's: whether that page is the one shown, which screen readers say.
        std::optional<Prop<bool>> current;
    };
    Tappable(Options options, const Node& content);
    /// Paints its content itself, over its feedback as a content widget would lie: one widget where a card or a pill
    /// that comes many times on a screen would be several. It has no size of its own, and takes children that its
    /// owner places.
    Tappable(Options options, std::function<void(QPainter& painter, const QRectF& area)> paint);
};

} // namespace vantrel
