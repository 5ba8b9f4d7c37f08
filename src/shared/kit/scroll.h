#pragma once

#include "runtime/task.h"
#include "shared/kit/node.h"

class QAbstractItemView;

namespace vantrel {

/// Scrolls its content, which fills it when it is shorter. Its own natural size is the content's, so in a dialog
/// `Scroll{body}.expanded()` is as high as it needs and scrolls only when the window is lower.
struct Scroll : Node {
    struct Options {
        Qt::Orientation axis = Qt::Vertical;
        /// Runs when the content is pulled down, or on F5; a spinner shows until it ends.
        std::function<Task<>()> onRefresh;
        /// Runs when scrolling comes near the end.
        Callback onNearEnd;
        /// An area that only ever fills the room its parent leaves it has no natural size of its own. Then a change
        /// within it stops at it, instead of laying out every parent of it again.
        bool fillsRoom = false;
    };
    explicit Scroll(const Node& content) : Scroll(Options{}, content) {}
    Scroll(Options options, const Node& content);

    static Node horizontal(const Node& content) { return Scroll{{.axis = Qt::Horizontal}, content}; }
};

/// Scrolls the areas around `widget` until it shows.
void scrollIntoView(QWidget* widget);

/// The part of `widget` that the scrolling areas around it let show: its rectangle within each of its parents, in
/// its own coordinates. What lies over it, such as a dialog's veil, and whether it is shown at all do not count.
QRect partInSight(const QWidget& widget);

/// Glides the sideways area around `widget` until it stands in the middle, or as near as the ends allow.
void scrollToCentre(QWidget* widget, int durationMs);

/// Gives an item view the kit's manner: no frame or background, smooth scrolling, no selection or editing.
void styleItemView(QAbstractItemView* view);

} // namespace vantrel
