/*
 * Watches the native window's mouse events before its widgets get them and turns a left drag into
 * `QScroller` input. A press normally goes through and is only remembered; the first move past the
 * slop picks a scroll area by direction, calls the press off and replays it to the scroller. From
 * then on moves and the release are swallowed. `dragged_` outlives the release, so that the next
 * press can tell whether it lands on a list still gliding.
 */
#include "shared/kit/touch_scrolling.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QWindow>

namespace vantrel {
namespace {

// Compared with the sum of both distances: 7 across and 5 down start a drag, 6 and 5 do not.
constexpr double slop = 12;
constexpr double pullDistance = 110;

bool canScroll(const QAbstractScrollArea& area, Qt::Orientation axis)
{
    const QScrollBar* bar = axis == Qt::Vertical ? area.verticalScrollBar() : area.horizontalScrollBar();
    // A pullable area takes a vertical drag even when its content fits, or a short list could not
    // be pulled.
    return bar->maximum() > bar->minimum() || (axis == Qt::Vertical && area.property("pullable").toBool());
}

/// The nearest area around `widget` that can move along `axis`. Dragging in text selects it.
QAbstractScrollArea* areaFor(QWidget* widget, Qt::Orientation axis)
{
    if (qobject_cast<QScrollBar*>(widget) || (axis == Qt::Horizontal && qobject_cast<QLineEdit*>(widget)))
        return nullptr;
    for (; widget; widget = widget->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        // An area that cannot move along `axis` is passed over, so a vertical drag on a sideways
        // strip moves the list around it.
        if (area && canScroll(*area, axis))
            return area;
    }
    return nullptr;
}

QScroller* scrollerOf(QAbstractScrollArea* area)
{
    QScroller* scroller = QScroller::scroller(area->viewport());
    QScrollerProperties feel;
    // The slop has been crossed by then; the scroller must not wait for a distance of its own.
    feel.setScrollMetric(QScrollerProperties::DragStartDistance, 0.0);
    feel.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.3);
    feel.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.15);
    feel.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.05);
    feel.setScrollMetric(QScrollerProperties::OvershootScrollTime, 0.35);
    scroller->setScrollerProperties(feel);
    return scroller;
}

} // namespace

TouchScrolling::TouchScrolling(QWidget* window) : QObject(window), window_(window)
{
    window->windowHandle()->installEventFilter(this);
}

bool TouchScrolling::eventFilter(QObject*, QEvent* event)
{
    // The release from `cancelPress` comes through here too; handled as a real one, it would end
    // the drag and never reach the control.
    if (cancelling_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: return pressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick: return dragging_;
    case QEvent::MouseMove: return moved(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return released(*static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool TouchScrolling::pressed(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    window_->setAttribute(Qt::WA_KeyboardFocusChange, false);
    origin_ = event.position();
    pressTime_ = static_cast<qint64>(event.timestamp());
    pressedOn_ = window_->childAt(origin_.toPoint());
    beganAtTop_ = false;

    // A press on a moving list catches it; it must not sell what happens to pass under the finger.
    dragging_ = dragged_ && dragged_->isAncestorOf(pressedOn_) &&
                QScroller::scroller(dragged_->viewport())->state() == QScroller::Scrolling;
    if (dragging_)
        QScroller::scroller(dragged_->viewport())->handleInput(QScroller::InputPress, origin_, pressTime_);
    return dragging_;
}

bool TouchScrolling::moved(const QMouseEvent& event)
{
    const auto time = static_cast<qint64>(event.timestamp());
    if (!dragging_) {
        const QPointF travel = event.position() - origin_;
        if (!pressedOn_ || !(event.buttons() & Qt::LeftButton) || travel.manhattanLength() < slop)
            return false;
        const bool vertical = std::abs(travel.y()) >= std::abs(travel.x());
        // Emptying `pressedOn_` settles the press once: if no area is found, later moves stay with
        // the control.
        dragged_ = areaFor(std::exchange(pressedOn_, nullptr), vertical ? Qt::Vertical : Qt::Horizontal);
        if (!dragged_)
            return false;
        dragging_ = true;
        // Read before the scroller can move the bar. A press that catches a gliding list skips
        // this, so it never counts as a pull.
        beganAtTop_ = vertical && dragged_->verticalScrollBar()->value() == 0;
        cancelPress();
        // Starts from the original point and time, so that the distance covered within the slop
        // counts as well.
        scrollerOf(dragged_)->handleInput(QScroller::InputPress, origin_, pressTime_);
    }
    // The area may be deleted during a drag; the moves are still swallowed, as the control has
    // already had its release.
    if (dragged_)
        QScroller::scroller(dragged_->viewport())->handleInput(QScroller::InputMove, event.position(), time);
    return true;
}

bool TouchScrolling::released(const QMouseEvent& event)
{
    pressedOn_.clear();
    if (!std::exchange(dragging_, false))
        return false;
    if (dragged_) {
        QScroller::scroller(dragged_->viewport())
            ->handleInput(QScroller::InputRelease, event.position(), static_cast<qint64>(event.timestamp()));
        // Pressed at 200, a release at 311 is a pull and one at 310 is not. Posted, so that its
        // handler runs after this event is done.
        if (beganAtTop_ && event.position().y() - origin_.y() > pullDistance)
            QCoreApplication::postEvent(dragged_, new QEvent(pulledDownEvent));
    }
    return true;
}

void TouchScrolling::cancelPress()
{
    // A release far outside is how every Qt control learns that a press was not a click.
    const QPointF nowhere{-100'000, -100'000};
    QMouseEvent release{QEvent::MouseButtonRelease, nowhere, nowhere, Qt::LeftButton, Qt::NoButton, Qt::NoModifier};
    cancelling_ = true;
    QCoreApplication::sendEvent(window_->windowHandle(), &release);
    cancelling_ = false;
}

} // namespace vantrel
