/*
 * Turns a view's mouse and key events into the index to activate, and paints the tint that answers
 * them. A press stores the id under the pointer and the release compares it with the id found
 * there then, while the hover is kept as a persistent index. Nothing is activated here: the caller
 * acts on what `released` or `keyed` returns, and an invalid index means no tap.
 */
#include "shared/kit/item_press.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vantrel {

ItemPress::ItemPress(QAbstractItemView& view, int idRole, Tappable tappable)
    : view_(view), idRole_(idRole), tappable_(std::move(tappable))
{}

bool ItemPress::tappable(const QModelIndex& item) const
{
    if (!item.isValid() || !(item.flags() & Qt::ItemIsEnabled) || !item.data(idRole_).isValid())
        return false;
    return !tappable_ || tappable_(item);
}

bool ItemPress::pressed(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const QModelIndex item = view_.indexAt(event.position().toPoint());
    hover(item);
    // An item that can't be tapped stores an invalid id, which also drops any earlier press.
    pressedId_ = tappable(item) ? item.data(idRole_) : QVariant{};
    view_.update(item);
    return true;
}

void ItemPress::moved(const QMouseEvent& event)
{
    // While a button is held, the hover stays where the press put it.
    if (event.buttons() == Qt::NoButton)
        hover(view_.indexAt(event.position().toPoint()));
}

QModelIndex ItemPress::released(const QMouseEvent& event)
{
    const QVariant pressedId = std::exchange(pressedId_, {});
    hover({});
    const QPoint at = event.position().toPoint();
    const QModelIndex item = view_.indexAt(at);
    // The validity test is needed because off the items `data` gives an invalid variant too, which
    // would equal an empty press. The rectangle rejects a release outside the viewport, which
    // arrives while the mouse is grabbed.
    if (pressedId.isValid() && view_.viewport()->rect().contains(at) && item.data(idRole_) == pressedId)
        return item;
    return {};
}

QModelIndex ItemPress::keyed(const QKeyEvent& event) const
{
    const int key = event.key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    return activates && tappable(view_.currentIndex()) ? view_.currentIndex() : QModelIndex{};
}

void ItemPress::cancel()
{
    if (!std::exchange(pressedId_, {}).isValid())
        return;
    // Only the id is kept, not where its row lies now, so the whole viewport is repainted.
    view_.viewport()->update();
}

bool ItemPress::isPressed(const QModelIndex& item) const
{
    return pressedId_.isValid() && item.data(idRole_) == pressedId_;
}

bool ItemPress::isFocused(const QModelIndex& item) const
{
    return view_.hasFocus() && item.isValid() && item == view_.currentIndex();
}

void ItemPress::paintFeedback(QPainter& painter, const QRectF& area, const QModelIndex& item, Length radius) const
{
    const bool pressed = isPressed(item);
    const bool focused = isFocused(item);
    if (!pressed && !focused && !isHovered(item))
        return;
    paintDecoration(painter, area,
                    {.fill = AppColors::accent.withAlpha(pressed ? 0.16 : 0.04),
                     .border = AppColors::accent,
                     .borderWidth = focused ? 2.5 : 1,
                     .radius = radius});
}

void ItemPress::hover(const QModelIndex& item)
{
    if (item == hovered_)
        return;
    view_.update(hovered_);
    hovered_ = item;
    view_.update(item);
    view_.viewport()->setCursor(tappable(item) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace vantrel
