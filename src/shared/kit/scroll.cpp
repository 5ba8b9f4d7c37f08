#include "shared/kit/scroll.h"

#include "runtime/action.h"
#include "shared/kit/canvas.h"
#include "shared/kit/motion.h"
#include "shared/kit/touch_scrolling.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <typeinfo>

namespace vantrel {
namespace {

constexpr int nearEndDistance = 240;
constexpr int wheelStep = 24;

/// What scrolls. The area sizes it to its content itself, and Qt, which asks for its size hint on each of the area's
/// layouts, uses the hint only for an area that sizes its widget: measuring the content at its natural width for it
/// laid out every row of a long list once more, at a width that is never shown.
class Sheet : public View {
public:
    /// Its content stays where it is as the sheet grows or shrinks with it: a page that gains rows at its end paints
    /// those, not everything in sight again. So does a bare column of the kit's that it holds; any other widget
    /// paints itself as it always does.
    explicit Sheet(const Node& content)
    {
        setAttribute(Qt::WA_StaticContents);
        content.attachTo(this);
        if (QWidget* widget = content.widget(); widget && typeid(*widget) == typeid(View)) {
            column_ = static_cast<View*>(widget);
            column_->setAttribute(Qt::WA_StaticContents);
        }
    }

    QSize sizeHint() const override { return size(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        View::resizeEvent(event);
        // The content is laid out anew for another width, and a surface painted for any size.
        if (event->size().width() != event->oldSize().width() || paintsAnything(*this) ||
            (column_ && column_->paintsAnything(*column_)))
            update();
    }

private:
    QPointer<View> column_;
};

class ScrollWidget : public Styled<QScrollArea>, public Measurable {
public:
    ScrollWidget(Scroll::Options options, const Node& content) : options_(std::move(options))
    {
        auto* sheet = new Sheet(content);
        setWidget(sheet);
        sheet->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(isVertical() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        verticalScrollBar()->setSingleStep(wheelStep);
        horizontalScrollBar()->setSingleStep(wheelStep);

        layOutBarsOnlyWhenNeeded(verticalScrollBar());
        layOutBarsOnlyWhenNeeded(horizontalScrollBar());
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (value >= verticalScrollBar()->maximum() - nearEndDistance)
                invoke(options_.onNearEnd);
        });
        if (options_.onRefresh)
            offerRefresh();
    }

    int naturalWidth() const override { return options_.fillsRoom ? 0 : contentWidth(); }
    int narrowestWidth() const override { return 0; }
    int heightAt(int width) const override { return options_.fillsRoom ? 0 : contentHeightAt(width); }
    bool followsContent() const override { return !options_.fillsRoom; }

private:
    bool isVertical() const { return options_.axis == Qt::Vertical; }
    int contentWidth() const { return naturalWidthOf(widget()); }
    int contentHeightAt(int width) const
    {
        return heightOf(widget(), isVertical() ? width : std::max(width, contentWidth()));
    }

    void offerRefresh()
    {
        setProperty("pullable", true);
        connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this, [this] { refresh(); });
        const Node indicator = Spinner{}.padding(8).decorated(AppDecor::card(fullyRounded)).visible(refreshing_);
        indicator_ = indicator.widget();
        indicator_->setParent(this);
    }

    Action refresh()
    {
        if (!refreshing_.set(true))
            co_return;
        indicator_->setGeometry({QPoint{(width() - naturalWidthOf(indicator_)) / 2, 16}, indicator_->sizeHint()});
        try {
            co_await options_.onRefresh();
        } catch (const std::exception& error) {
            reportUnhandled(error);
        }
        refreshing_.set(false);
    }

    void fitContent()
    {
        const QSize room = viewport()->size();
        widget()->resize(
            room.expandedTo(isVertical() ? QSize{0, contentHeightAt(room.width())} : QSize{contentWidth(), 0}));
    }

    bool event(QEvent* event) override
    {
        if (event->type() == pulledDownEvent && options_.onRefresh)
            refresh();
        return QScrollArea::event(event);
    }

    bool viewportEvent(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (widget() && (type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show))
            fitContent();
        // Qt lays the area's bars and viewport out again on each request of the content, and with bars that lie over
        // the content it searches every widget within for header views to keep them clear of, twice a layout: a filter
        // that hid a floor's cards did so three times. Bars over the content leave the viewport the whole area, and Qt
        // shows or hides them itself when their range changes, which fitting the content above has done.
        if (type == QEvent::LayoutRequest && widget() && barsLieOver())
            return true;
        return QScrollArea::viewportEvent(event);
    }

    /// Qt lays the area out after every change of a bar's range, as content that grows or shrinks makes: a bar's place
    /// and whether it shows hang only on whether it has anything to scroll, so the area is laid out when that turns.
    void layOutBarsOnlyWhenNeeded(QScrollBar* bar)
    {
        if (!disconnect(bar, SIGNAL(rangeChanged(int, int)), this, SLOT(_q_showOrHideScrollBars())))
            return;
        connect(
            bar, &QScrollBar::rangeChanged, this,
            [this, scrolls = false](int minimum, int maximum) mutable {
                if (std::exchange(scrolls, maximum > minimum) != (maximum > minimum))
                    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
            },
            Qt::DirectConnection);
    }

    bool barsLieOver() const
    {
        const auto over = [this](const QScrollBar* bar) {
            return bar->sizeHint().isEmpty() ||
                   style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar) >=
                       (bar->orientation() == Qt::Vertical ? bar->sizeHint().width() : bar->sizeHint().height());
        };
        return over(verticalScrollBar()) && over(horizontalScrollBar());
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // A mouse has only the one wheel.
        if (isVertical() || horizontalScrollBar()->maximum() == 0)
            QScrollArea::wheelEvent(event);
        else
            QCoreApplication::sendEvent(horizontalScrollBar(), event);
    }

    Scroll::Options options_;
    Var<bool> refreshing_;
    QWidget* indicator_ = nullptr;
};

void reveal(QScrollArea& area, QWidget* widget)
{
    constexpr int margin = 16;
    QScrollBar& sideways = *area.horizontalScrollBar();
    const int before = sideways.value();
    area.ensureWidgetVisible(widget, margin, margin);
    if (!area.isRightToLeft())
        return;

    // Qt reckons from the left, while this bar counts from the right.
    const int farEdge = area.widget()->width() - widget->mapTo(area.widget(), QPoint{}).x();
    const int nearEdge = farEdge - widget->width();
    sideways.setValue(std::min(std::max(before, farEdge + margin - area.viewport()->width()), nearEdge - margin));
}

} // namespace

Scroll::Scroll(Options options, const Node& content) : Node(new ScrollWidget(std::move(options), content)) {}

QRect partInSight(const QWidget& widget)
{
    QRect shown = widget.rect();
    if (widget.isWindow()) {
        for (const QWidget* up = widget.parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget())
            shown &= QRect{widget.mapFrom(up, QPoint{}), up->size()};
        return shown;
    }
    // Where each parent's corner lies in the widget, found on the way up rather than mapped from each anew.
    QPoint corner;
    for (const QWidget* at = &widget; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        corner -= at->pos();
        shown &= QRect{corner, at->parentWidget()->size()};
    }
    return shown;
}

void scrollIntoView(QWidget* widget)
{
    // What was just added has no place yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(around); area && area->widget()->isAncestorOf(widget))
            reveal(*area, widget);
    }
}

void scrollToCentre(QWidget* widget, int durationMs)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollArea* area = nullptr;
    for (QWidget* around = widget->parentWidget(); around && !area; around = around->parentWidget()) {
        if (auto* found = qobject_cast<QScrollArea*>(around); found && found->widget()->isAncestorOf(widget))
            area = found;
    }
    if (!area)
        return;
    QScrollBar* sideways = area->horizontalScrollBar();
    const int middle = widget->mapTo(area->widget(), QPoint{widget->width() / 2, 0}).x();
    const int left = middle - area->viewport()->width() / 2;
    // Qt reckons from the left, while a right-to-left bar counts from the right.
    const int wanted = area->isRightToLeft() ? area->widget()->width() - area->viewport()->width() - left : left;
    const int target = std::clamp(wanted, sideways->minimum(), sideways->maximum());

    // One glide at a time: a new target takes over from where the last one got to.
    constexpr const char* glideName = "vantrelCentring";
    delete area->findChild<QVariantAnimation*>(glideName, Qt::FindDirectChildrenOnly);
    if (!Motion::isEnabled() || durationMs <= 0 || sideways->value() == target) {
        sideways->setValue(target);
        return;
    }
    auto* glide = new QVariantAnimation(area);
    glide->setObjectName(glideName);
    glide->setDuration(durationMs);
    glide->setEasingCurve(QEasingCurve::OutCubic);
    glide->setStartValue(sideways->value());
    glide->setEndValue(target);
    QObject::connect(glide, &QVariantAnimation::valueChanged, sideways,
                     [sideways](const QVariant& value) { sideways->setValue(value.toInt()); });
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void styleItemView(QAbstractItemView* view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::TabFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalScrollBar()->setSingleStep(wheelStep);
}

} // namespace vantrel
