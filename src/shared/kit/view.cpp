#include "shared/kit/view.h"

#include "shared/kit/accessibility.h"
#include "shared/kit/cast.h"
#include "shared/kit/flex_layout.h"
#include "shared/kit/painting.h"

#include "runtime/task.h"

#include <QAccessible>
#include <QPaintEngine>
#include <QPointer>

namespace vantrel {
namespace {

bool castsShadow(const Decorated* widget)
{
    return widget && widget->decoration && widget->decoration->shadow.color != Color{};
}

} // namespace

void bind(QObject* owner, Callback apply)
{
    new Effect(owner, [look = &Look::current(), apply = std::move(apply)] {
        const Look::Scope scope{*look};
        apply();
    });
}

void showInLayout(QWidget* widget, bool shown)
{
    if (!shown || widget->parentWidget())
        widget->setVisible(shown);
    else
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void dispose(QWidget* widget)
{
    Effect::stopAllUnder(widget);
    // Hiding would hand the focus to whatever comes next.
    if (QWidget* focused = widget->window()->focusWidget(); widget->isAncestorOf(focused))
        focused->clearFocus();
    widget->hide();
    if (const QWidget* parent = widget->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(widget);
    // Deleted once the loop has nothing left to do, after the frame without it has been painted: taking a dialog
    // apart took more than half of the time of the tap that closed it. No widget's code here runs an event loop of
    // its own, which could come idle while that code is still running.
    whenLoopIdle([widget = QPointer{widget}] { delete widget.data(); });
}

void announce(QWidget* widget, const QString& text)
{
    accessibility::setRole(widget, QAccessible::AlertMessage);
    widget->setAccessibleName(text);
    QAccessibleEvent alert{widget, QAccessible::Alert};
    QAccessible::updateAccessibility(&alert);
}

void Decorated::paintSurface(QPainter& painter, const QWidget& self) const
{
    if (decoration)
        paintDecoration(painter, self.rect(), *decoration);
    // Only the shadows that reach the part being painted: a long page's cards lie mostly out of sight.
    const QRegion painted = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion{};
    for (const QObject* child : self.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        const auto* decorated = widget && !widget->isHidden() ? castOrNull<Decorated>(widget) : nullptr;
        if (!castsShadow(decorated))
            continue;
        const Shadow& shadow = decorated->decoration->shadow;
        const int reach = std::max(shadow.blur.rounded(), 1) + std::abs(shadow.offsetY.rounded()) + 1;
        const QRect cast = widget->geometry().adjusted(-reach, -reach, reach, reach);
        if (!painted.isEmpty() && !painted.intersects(painter.deviceTransform().mapRect(QRectF{cast}).toAlignedRect()))
            continue;
        paintShadow(painter, widget->geometry(), *decorated->decoration);
    }
}

bool Decorated::paintsAnything(const QWidget& self) const
{
    if (decoration)
        return true;
    return std::ranges::any_of(self.children(), [](const QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && !widget->isHidden() && castsShadow(castOrNull<Decorated>(widget));
    });
}

void Decorated::refreshShadow(const QWidget& self, const QEvent& event) const
{
    switch (event.type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (castsShadow(this) && self.parentWidget())
            self.parentWidget()->update();
        break;
    default: break;
    }
}

View::View(KitLayout* layout) : items_(layout ? layout : new ColumnLayout)
{
    setLayout(items_);
}

void View::onceShown(Callback action)
{
    post([self = QPointer{this}, action = std::move(action)] {
        if (self)
            self->invoke(action);
    });
}

bool View::event(QEvent* event)
{
    refreshShadow(*this, *event);
    return QWidget::event(event);
}

void View::paintEvent(QPaintEvent*)
{
    // Most views only hold others: such a view paints nothing, and a painter is costly to open for each of the many
    // that a repaint of a whole screen meets.
    if (!paintsAnything(*this))
        return;
    tracked([this] {
        QPainter painter{this};
        paintSurface(painter, *this);
    });
}

} // namespace vantrel
