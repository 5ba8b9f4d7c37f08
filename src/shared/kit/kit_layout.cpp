/*
 * Measures widgets and places the children of the layouts derived from `KitLayout`, which supply
 * the content's widths, height and rectangles. Measures are cached until `invalidate` drops them,
 * which also marks this layout and the kit layouts around it unsettled; the outermost passes the
 * request to Qt. `setGeometry` then works top down, skipping a settled layout whose area is
 * unchanged. Hidden children are neither measured nor placed.
 */
#include "shared/kit/kit_layout.h"

#include "shared/kit/cast.h"

#include <QAbstractScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace vantrel {
namespace {

// A widget's own measures win over its layout's. Null sends the callers to Qt's size hints.
const Measurable* measurableOf(const QWidget* widget)
{
    if (const auto* own = castOrNull<Measurable>(widget))
        return own;
    return castOrNull<KitLayout>(widget->layout());
}

int boundedWidth(const QWidget* widget, int width)
{
    return qBound(widget->minimumWidth(), width, widget->maximumWidth());
}

} // namespace

int naturalWidthOf(const QWidget* widget)
{
    const Measurable* measurable = measurableOf(widget);
    return boundedWidth(widget, measurable ? measurable->naturalWidth() : widget->sizeHint().width());
}

int narrowestWidthOf(const QWidget* widget)
{
    const Measurable* measurable = measurableOf(widget);
    return boundedWidth(widget, measurable ? measurable->narrowestWidth() : widget->minimumSizeHint().width());
}

int heightOf(const QWidget* widget, int width)
{
    // A fixed height needs no measuring of the content.
    if (widget->minimumHeight() == widget->maximumHeight())
        return widget->minimumHeight();
    width = boundedWidth(widget, width);
    int height = 0;
    if (const Measurable* measurable = measurableOf(widget))
        height = measurable->heightAt(width);
    else
        height = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return qBound(widget->minimumHeight(), height, widget->maximumHeight());
}

KitLayout::KitLayout()
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(SetNoConstraint);
}

KitLayout::~KitLayout()
{
    // The layout owns the items but not the widgets: deleting a `QWidgetItem` leaves its widget
    // alive.
    for (const Item& entry : items_)
        delete entry.item;
}

void KitLayout::insert(int index, QWidget* widget, Placement placement)
{
    // Read before `addChildWidget`, which may change the parent and with it the hidden state. A
    // widget never shown counts as hidden too; the attribute tells it from one hidden by a call.
    const bool keptHidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    addChildWidget(widget);
    items_.insert(items_.begin() + index, {new QWidgetItem(widget), placement});
    // Qt would show it a turn later, after a frame without it.
    if (!keptHidden && parentWidget()->isVisible())
        widget->show();
    invalidate();
}

void KitLayout::moveTo(int index, const QWidget* widget)
{
    if (items_.at(index).item->widget() == widget)
        return;
    const int from = indexOf(widget);
    const Item moved = items_.at(from);
    items_.erase(items_.begin() + from);
    // `index` counts with the widget already taken out, so it is the final place: in A B C D,
    // moving A to 2 gives B C A D.
    items_.insert(items_.begin() + index, moved);
    invalidate();
}

void KitLayout::setGaps(int between, int betweenRuns)
{
    gap_ = between;
    runGap_ = betweenRuns;
    invalidate();
}

void KitLayout::setAlign(Align cross)
{
    cross_ = cross;
    invalidate();
}

void KitLayout::setJustify(Align main)
{
    main_ = main;
    invalidate();
}

void KitLayout::setAspectRatio(double ratio)
{
    aspectRatio_ = ratio;
    invalidate();
}

int KitLayout::naturalWidth() const
{
    if (!naturalWidth_)
        naturalWidth_ = contentWidth(shownChildren()) + sidePadding();
    return *naturalWidth_;
}

int KitLayout::narrowestWidth() const
{
    if (!narrowestWidth_)
        narrowestWidth_ = narrowestContentWidth(shownChildren()) + sidePadding();
    return *narrowestWidth_;
}

int KitLayout::heightAt(int width) const
{
    // The ratio covers the whole area, padding included: 300 wide at 1.5 is 200 high, whatever the
    // children need.
    if (aspectRatio_ > 0)
        return qRound(width / aspectRatio_);
    if (lastMeasure_ && lastMeasure_->width() == width)
        return lastMeasure_->height();
    // Asked at 300, 200 and 300 again, the third ask finds 300 here and swaps the two, so the next
    // ask at 200 is a hit as well.
    if (earlierMeasure_ && earlierMeasure_->width() == width) {
        std::swap(lastMeasure_, earlierMeasure_);
        return lastMeasure_->height();
    }
    const QMargins padding = contentsMargins();
    const int content = contentHeight(shownChildren(), std::max(0, width - sidePadding()));
    earlierMeasure_ = std::exchange(lastMeasure_, QSize{width, content + padding.top() + padding.bottom()});
    return lastMeasure_->height();
}

QLayoutItem* KitLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[index].item : nullptr;
}

QLayoutItem* KitLayout::takeAt(int index)
{
    QLayoutItem* const item = itemAt(index);
    if (item)
        items_.erase(items_.begin() + index);
    return item;
}

void KitLayout::invalidate()
{
    // With nothing cached since the last call the parents are not told again, so a run of inserts
    // tells them once. The caches are emptied before the telling, so that a parent measuring in
    // answer gets new values.
    const bool wasMeasured = naturalWidth_ || narrowestWidth_ || lastMeasure_;
    naturalWidth_.reset();
    narrowestWidth_.reset();
    lastMeasure_.reset();
    earlierMeasure_.reset();
    if (wasMeasured)
        tellParents();
    markUnsettled();
}

void KitLayout::markUnsettled()
{
    if (KitLayout* const placing = placingLayout()) {
        // The climb stops at a layout already unsettled, since its own marking went on upward at
        // that time.
        if (!unsettled_) {
            unsettled_ = true;
            placing->markUnsettled();
        }
        return;
    }
    unsettled_ = true;
    QLayout::invalidate();
}

KitLayout* KitLayout::placingLayout() const
{
    QWidget* const owner = parentWidget();
    if (!owner || owner->isWindow() || !owner->parentWidget())
        return nullptr;
    auto* const placing = const_cast<KitLayout*>(castOrNull<KitLayout>(owner->parentWidget()->layout()));
    // Null also when the layout around it doesn't hold this widget; this layout is then the one Qt
    // activates.
    return placing && placing->indexOf(owner) >= 0 ? placing : nullptr;
}

void KitLayout::tellParents() const
{
    // Qt tells one ancestor per turn of the event loop, which lets a half-settled layout be painted.
    QWidget* const owner = parentWidget();
    if (!owner)
        return;
    owner->updateGeometry();
    const QWidget* const viewport = owner->parentWidget();
    // A scroll area's content has the viewport as its parent, so updating the content alone does
    // not reach the layout that holds the area. The area is told as well, unless its measures
    // don't follow the content.
    auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    if (const Measurable* measures = area ? measurableOf(area) : nullptr;
        area && (!measures || measures->followsContent()))
        area->updateGeometry();
}

void KitLayout::setGeometry(const QRect& area)
{
    QLayout::setGeometry(area);
    // Every change within it unsettles it; a layout that has none and keeps its area has nothing to move.
    if (!unsettled_ && laidOut_ == area)
        return;
    // Cleared before the children move, so that a change made by their resizing marks the layout
    // again and is not lost.
    unsettled_ = false;
    laidOut_ = area;
    const Children children = shownChildren();
    const QRect content = area.marginsRemoved(contentsMargins());
    // Padding larger than the area would give a negative size; `arrange` gets zero instead.
    const std::vector<QRect> places = arrange(children, content.size().expandedTo({0, 0}));
    const Qt::LayoutDirection direction = parentWidget()->layoutDirection();
    // Mirrored within `area`, not within the content, so the left padding changes sides too: in an
    // area 300 wide starting at 0, a child at 10 and 50 wide goes to 240 for right-to-left.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i].widget->setGeometry(QStyle::visualRect(direction, area, places[i].translated(content.topLeft())));
    // A child that changed size has been laid out by its resize; one that kept its size is laid out here, as Qt
    // would lay out the widget of a layout that it activates.
    for (const Child& child : children) {
        QWidget* const widget = child.widget;
        if (auto* const inner = const_cast<KitLayout*>(castOrNull<KitLayout>(widget->layout()));
            inner && inner->unsettled_)
            inner->setGeometry(widget->testAttribute(Qt::WA_LayoutOnEntireRect) ? widget->rect()
                                                                                : widget->contentsRect());
    }
}

int KitLayout::narrowestContentWidth(const Children& children) const
{
    // Enough where children can stand one below another: 80, 120 and 60 give 120. Gaps are not
    // counted.
    int width = 0;
    for (const Child& child : children)
        width = std::max(width, narrowestWidthOf(child.widget));
    return width;
}

int KitLayout::offsetFor(Align align, int spare)
{
    if (align == Align::end)
        return spare;
    // A stretched child leaves pixels over when its maximum width stops it, and is then centred:
    // at most 200 wide in 300, it starts at 50.
    return align == Align::center || align == Align::stretch ? spare / 2 : 0;
}

int KitLayout::widthWithin(const QWidget* widget, Align align, int available)
{
    // The widget's own limits come last, so the result can exceed `available`: a minimum of 120
    // stays 120 in 100.
    return boundedWidth(widget, align == Align::stretch ? available : std::min(available, naturalWidthOf(widget)));
}

KitLayout::Children KitLayout::shownChildren() const
{
    Children children;
    children.reserve(items_.size());
    for (const Item& entry : items_) {
        // `isHidden` asks for the child's own state, so a shown child still counts while a parent
        // is hidden.
        if (!entry.item->widget()->isHidden())
            children.push_back({entry.item->widget(), entry.placement});
    }
    return children;
}

int KitLayout::sidePadding() const
{
    const QMargins padding = contentsMargins();
    return padding.left() + padding.right();
}

} // namespace vantrel
