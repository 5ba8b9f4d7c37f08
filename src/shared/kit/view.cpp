#include "shared/kit/view.h"

#include "shared/kit/flex_layout.h"
#include "shared/kit/painting.h"

#include <QAccessible>
#include <QPointer>

#include <algorithm>

namespace vantrel {
namespace {

bool castsShadow(const Decorated* widget)
{
    return widget && widget->decoration && widget->decoration->shadow.color != Color{};
}

const Decorated* shownDecorated(const QObject* child)
{
    const auto* widget = qobject_cast<const QWidget*>(child);
    return widget && !widget->isHidden() ? dynamic_cast<const Decorated*>(widget) : nullptr;
}

bool hasShadowedChild(const QWidget& self)
{
    return std::ranges::any_of(self.children(),
                               [](const QObject* child) { return castsShadow(shownDecorated(child)); });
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
    widget->deleteLater();
}

void announce(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    QAccessibleEvent alert{widget, QAccessible::Alert};
    QAccessible::updateAccessibility(&alert);
}

void Decorated::paintSurface(QPainter& painter, const QWidget& self) const
{
    if (decoration)
        paintDecoration(painter, self.rect(), *decoration);
    for (const QObject* child : self.children()) {
        if (const Decorated* decorated = shownDecorated(child); castsShadow(decorated))
            paintShadow(painter, static_cast<const QWidget*>(child)->geometry(), *decorated->decoration);
    }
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
    // Most views only lay out their children: they paint nothing, and a painter for each cost more than a label's text.
    if (!decoration && !hasShadowedChild(*this))
        return;
    tracked([this] {
        QPainter painter{this};
        paintSurface(painter, *this);
    });
}

} // namespace vantrel
