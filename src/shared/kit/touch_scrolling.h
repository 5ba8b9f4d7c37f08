#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

namespace vantrel {

/// Sent to a scroll area that was pulled down past its top and let go.
inline const auto pulledDownEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

/// Lets a finger drag and flick every scroll area of a window. It works on mouse events, because many touch screens
/// of tills report themselves as a mouse. A press reaches its control at once and is called off if it becomes a drag.
class TouchScrolling : public QObject {
public:
    /// `window` must have its native window.
    explicit TouchScrolling(QWidget* window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool pressed(const QMouseEvent& event);
    bool moved(const QMouseEvent& event);
    bool released(const QMouseEvent& event);
    void cancelPress();

    QWidget* window_;
    QPointer<QWidget> pressedOn_;
    QPointer<QAbstractScrollArea> dragged_;
    QPointF origin_;
    qint64 pressTime_ = 0;
    bool dragging_ = false;
    bool beganAtTop_ = false;
    bool cancelling_ = false;
};

} // namespace vantrel
