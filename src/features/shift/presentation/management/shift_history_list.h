#pragma once

#include "features/shift/domain/shift_entities.h"
#include "shared/kit/view.h"

#include <QListView>

namespace vantrel::shift {

/// The device's shifts, newest first, one painted tile each: only those in sight are painted and none is a widget.
/// A change of the list keeps the scroll position and the focus on the same shift.
///
/// A tap opens the shift; a closed one has a print button, and a delete button where `canDelete` allows. Keys:
/// Enter opens, Ctrl+P prints and Delete deletes.
class ShiftHistoryList : public Styled<QListView> {
public:
    struct Options {
        Prop<QList<ShiftEntity>> shifts;
        Prop<bool> canDelete;
        std::function<void(const ShiftEntity&)> onOpen;
        std::function<void(const ShiftEntity&)> onPrint;
        std::function<void(const ShiftEntity&)> onDelete;
    };
    explicit ShiftHistoryList(Options options);

    /// In the viewport's coordinates; empty where the tile has no such button.
    QRect printArea(int row) const;
    QRect deleteArea(int row) const;

private:
    class Rows;
    struct Layout;

    Layout layoutOf(int row) const;
    void paintTile(QPainter& painter, int row);
    void hover(const QModelIndex& item);
    void activate(const QModelIndex& item, QPoint at);

    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Options options_;
    Rows* rows_;
    QPersistentModelIndex hovered_;
    /// By id, so that a tile which moves under the finger meanwhile is not the one tapped.
    QVariant pressedId_;
};

} // namespace vantrel::shift
