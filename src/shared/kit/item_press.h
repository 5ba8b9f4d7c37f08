#pragma once

#include "shared/kit/painting.h"

#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QMouseEvent;

namespace vantrel {

/// What the kit's item views share about being touched: a press tracked by the id of the item under it, so that an
/// item which moves under the finger meanwhile is not the one tapped; the hover; Enter and Space on the current item.
/// The view forwards its mouse and key events, and paints `feedback` over each item.
class ItemPress {
public:
    using Tappable = std::function<bool(const QModelIndex& item)>;

    /// `idRole` gives an item's id. Without `tappable`, every enabled item that has an id can be tapped.
    ItemPress(QAbstractItemView& view, int idRole, Tappable tappable = {});

    /// True when the event was used.
    bool pressed(const QMouseEvent& event);
    void moved(const QMouseEvent& event);
    /// The item to activate, if the press ended on the item where it began.
    QModelIndex released(const QMouseEvent& event);
    /// The item to activate for an activating key.
    QModelIndex keyed(const QKeyEvent& event) const;
    /// The pointer left the view.
    void left() { hover({}); }
    /// The press was used otherwise, as by a long press: its release taps nothing.
    void cancel();

    bool isPressed(const QModelIndex& item) const;
    bool isHovered(const QModelIndex& item) const { return item.isValid() && item == hovered_; }
    bool isFocused(const QModelIndex& item) const;

    /// The accent's feedback over an item that is pressed, hovered or focused: nothing for any other.
    void paintFeedback(QPainter& painter, const QRectF& area, const QModelIndex& item, Length radius) const;

private:
    void hover(const QModelIndex& item);
    bool tappable(const QModelIndex& item) const;

    QAbstractItemView& view_;
    int idRole_;
    Tappable tappable_;
    QPersistentModelIndex hovered_;
    QVariant pressedId_;
};

} // namespace vantrel
