/*
 * Wraps a node in a view that follows a sideways drag and uncovers a coloured strip with a delete
 * icon. The mouse handlers write the travel and the share of it that shows; their product is the
 * offset, from which the layout's shift, the painting and the decision to remove are all taken. On
 * release the share runs back to 0, and the callback is invoked if the offset was large enough.
 */
#include "features/cart/presentation/panel/swipe_to_remove.h"

#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrel::cart {
namespace {

constexpr int slop = 12;
// A share of the view's width: at 300 wide, an offset of 121 to either side removes and one of 120
// does not.
constexpr double removingShare = 0.4;
constexpr int returnMs = 160;
constexpr int iconRoom = 56;

class ShiftedLayout : public KitLayout {
public:
    /// Towards the end of the reading direction.
    int shift = 0;

private:
    int contentWidth(const Children& children) const override
    {
        return children.empty() ? 0 : naturalWidthOf(children.front().widget);
    }

    int contentHeight(const Children& children, int width) const override
    {
        return children.empty() ? 0 : heightOf(children.front().widget, width);
    }

    std::vector<QRect> arrange(const Children& children, QSize size) const override
    {
        // The content keeps its full size and is only moved, so it slides past the edge and is not
        // squeezed.
        return std::vector(children.size(), QRect{{shift, 0}, size});
    }
};

class SwipeView : public View {
public:
    SwipeView(const Node& content, Length radius, Callback onRemove)
        : View(new ShiftedLayout), radius_(radius), onRemove_(std::move(onRemove))
    {
        items().append(content.widget());
        bind(this, [this] {
            // The offset counts to the right but the shift counts in reading direction, so in
            // Arabic a drag of 50 to the right becomes a shift of -50.
            static_cast<ShiftedLayout&>(items()).shift = Look::current().isArabic() ? -offset() : offset();
            items().invalidate();
        });
    }

private:
    /// To the right.
    int offset() const { return qRound(travel_() * remaining_()()); }

    bool isFarEnough() const { return std::abs(offset()) > width() * removingShare; }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            grabbedAt_ = event->position();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!grabbedAt_)
            return;
        const QPointF moved = event->position() - *grabbedAt_;
        // Once a drag counts as a swipe it stays one until release. A move of (20, 5) starts it,
        // while (10, 0) is too short and (20, 30) is more vertical than sideways.
        swiping_ = swiping_ || (std::abs(moved.x()) > slop && std::abs(moved.x()) > std::abs(moved.y()));
        if (!swiping_)
            return;
        // Ends a return that may still be running from the swipe before, so the content is under
        // the finger at once.
        remaining_.set(1.0);
        travel_.set(moved.x());
    }

    // Where it is released does not count: a press that became a scroll is released far outside.
    void mouseReleaseEvent(QMouseEvent*) override
    {
        grabbedAt_.reset();
        // A press that never became a swipe ends here, with nothing to animate or remove.
        if (!std::exchange(swiping_, false))
            return;
        // Decided before the return starts, because the test reads the offset that the return
        // shrinks.
        const bool removes = isFarEnough();
        remaining_.set([done = Motion::intro(returnMs)] { return 1 - done(); });
        // Comes last, so no member is touched after the callback, whatever it does to this view.
        if (removes)
            invoke(onRemove_);
    }

    void paintEvent(QPaintEvent*) override
    {
        tracked([this] {
            if (offset() == 0)
                return;
            const bool bareOnTheLeft = offset() > 0;
            const Color fill = isFarEnough() ? AppColors::danger : AppColors::dangerBg;
            QPainter painter{this};
            // Only the bare strip is painted: with an offset of 60 it is the leftmost 60 pixels.
            // The decoration still gets the full rectangle, so its radius rounds the view's
            // corners and not the strip's inner edge.
            painter.setClipRegion(QRegion{rect()} - rect().translated(offset(), 0));
            paintDecoration(painter, rect(), {.fill = fill, .radius = radius_});
            paintIcon(painter, QRect{bareOnTheLeft ? 0 : width() - iconRoom, 0, iconRoom, height()},
                      Icons::deleteOutline, 22_sp, isFarEnough() ? AppColors::onFill(fill) : AppColors::danger);
        });
    }

    Length radius_;
    Callback onRemove_;
    std::optional<QPointF> grabbedAt_;
    bool swiping_ = false;
    Var<double> travel_;
    /// The share of `travel_` that shows: 1 under the finger, running down to 0 after it.
    Var<Prop<double>> remaining_;
};

} // namespace

SwipeToRemove::SwipeToRemove(const Node& content, Length radius, Callback onRemove)
    : Node(new SwipeView(content, radius, std::move(onRemove)))
{}

} // namespace vantrel::cart
