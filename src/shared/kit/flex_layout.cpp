/*
 * Places children along one line, a column downwards or a row across, in whole pixels. Both first
 * measure the children without a flex factor, then let `share` divide what is left among the
 * flexible ones, and last turn lengths into starting points. A row also narrows crowded children
 * before sharing, while a column leaves fixed heights as they are, so they may run past its end.
 */
#include "shared/kit/flex_layout.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace vantrel {
namespace {

int sum(const std::vector<int>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0);
}

/// Cuts the widths to the largest common cap at which they fit, but none below its own floor.
void narrowToFit(std::vector<int>& widths, const std::vector<int>& floors, int available)
{
    // Widths 200, 80 and 60 with floors of 40 and 260 available end at a cap of 120: only the
    // widest is cut, and 120 + 80 + 60 fits.
    const auto cappedAt = [&](int cap) {
        std::vector<int> capped = widths;
        for (std::size_t i = 0; i < capped.size(); ++i)
            capped[i] = std::min(capped[i], std::max(cap, floors[i]));
        return capped;
    };
    // A cap of 0 is taken without a test: if even the floors do not fit, the result is the floors
    // and the row overflows.
    int low = 0;
    int high = std::max(available, 0);
    while (low < high) {
        // Rounded up, since with `high` one above `low` a cap rounded down would equal `low` and
        // the search would not end.
        const int cap = (low + high + 1) / 2;
        if (sum(cappedAt(cap)) <= available)
            low = cap;
        else
            high = cap - 1;
    }
    widths = cappedAt(low);
}

} // namespace

int FlexLayout::gapsOf(const Children& children) const
{
    return children.empty() ? 0 : gap_ * static_cast<int>(children.size() - 1);
}

int FlexLayout::lengthFor(const Children& children, const std::vector<int>& wanted) const
{
    int fixed = gapsOf(children);
    int factors = 0;
    int perFactor = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const int flex = children[i].placement.flex) {
            factors += flex;
            // Rounded up so that no child falls short. Wanting 50 at factor 1 and 120 at factor 2
            // gives max(50, 60) = 60 per factor, 180 in all.
            perFactor = std::max(perFactor, (wanted[i] + flex - 1) / flex);
        } else {
            fixed += wanted[i];
        }
    }
    return fixed + factors * perFactor;
}

void FlexLayout::share(const Children& children, std::vector<int>& lengths, int total,
                       const std::vector<int>& ceilings) const
{
    int left = total - gapsOf(children);
    std::vector<bool> open(children.size(), false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].placement.flex)
            open[i] = true;
        else
            left -= lengths[i];
    }
    left = std::max(left, 0);
    // A child whose share would pass its ceiling keeps its ceiling, and the others share again what it leaves.
    for (;;) {
        // Each pass shares `left` afresh among the open children. With 300 for two equal ones and
        // a ceiling of 100 on the first, it closes at 100 and the next pass gives the second 200.
        // A pass that does not return closes at least one child, so the loop ends.
        int room = left;
        int factors = 0;
        for (std::size_t i = 0; i < children.size(); ++i)
            factors += open[i] ? children[i].placement.flex : 0;
        bool capped = false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!open[i])
                continue;
            const int flex = children[i].placement.flex;
            // Dividing what remains by the factors that remain loses no pixel to rounding: 100
            // among three equal children gives 33, 33 and 34.
            lengths[i] = room * flex / factors;
            room -= lengths[i];
            factors -= flex;
            if (lengths[i] > ceilings[i]) {
                lengths[i] = ceilings[i];
                left -= ceilings[i];
                open[i] = false;
                capped = true;
            }
        }
        if (!capped)
            return;
    }
}

std::vector<int> FlexLayout::startsOf(const std::vector<int>& lengths, int total) const
{
    const int joints = std::max(static_cast<int>(lengths.size()) - 1, 0);
    const int spare = std::max(total - sum(lengths) - gap_ * joints, 0);
    const bool spread = main_ == Align::spaceBetween && joints > 0;
    std::vector<int> starts;
    int at = offsetFor(main_, spare);
    for (const int length : lengths) {
        // Multiplying before dividing lets the last child take the whole spare: 10 over three
        // joints shifts the children by 0, 3, 6 and 10. A lone child has no joints and skips the
        // division.
        starts.push_back(at + (spread ? spare * static_cast<int>(starts.size()) / joints : 0));
        at += length + gap_;
    }
    return starts;
}

int ColumnLayout::contentWidth(const Children& children) const
{
    int width = 0;
    for (const Child& child : children)
        width = std::max(width, naturalWidthOf(child.widget));
    return width;
}

int ColumnLayout::contentHeight(const Children& children, int width) const
{
    return lengthFor(children, heightsAt(children, width));
}

std::vector<QRect> ColumnLayout::arrange(const Children& children, QSize size) const
{
    std::vector<int> heights;
    for (const Child& child : children) {
        const int width = widthWithin(child.widget, alignOf(child), size.width());
        // Measured at the width that the child is placed with below, since its height may depend
        // on it. Flexible children start at 0 because `share` overwrites their heights.
        heights.push_back(child.placement.flex ? 0 : heightOf(child.widget, width));
    }
    std::vector<int> ceilings;
    for (const Child& child : children)
        ceilings.push_back(child.widget->maximumHeight());
    share(children, heights, size.height(), ceilings);
    const std::vector<int> tops = startsOf(heights, size.height());

    std::vector<QRect> places;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Align align = alignOf(children[i]);
        const int width = widthWithin(children[i].widget, align, size.width());
        places.emplace_back(offsetFor(align, size.width() - width), tops[i], width, heights[i]);
    }
    return places;
}

std::vector<int> ColumnLayout::heightsAt(const Children& children, int width) const
{
    std::vector<int> heights;
    for (const Child& child : children)
        heights.push_back(heightOf(child.widget, widthWithin(child.widget, alignOf(child), width)));
    return heights;
}

int RowLayout::contentWidth(const Children& children) const
{
    std::vector<int> widths;
    for (const Child& child : children)
        widths.push_back(naturalWidthOf(child.widget));
    return lengthFor(children, widths);
}

// The floors and gaps add up to the least width at which `narrowToFit` can still make the row fit.
int RowLayout::narrowestContentWidth(const Children& children) const
{
    int width = gapsOf(children);
    for (const Child& child : children)
        width += narrowestWidthOf(child.widget);
    return width;
}

int RowLayout::contentHeight(const Children& children, int width) const
{
    // `arrange` uses the same widths, so the height reported here suits the children as they are
    // placed.
    const std::vector<int> widths = widthsAt(children, width);
    int height = 0;
    for (std::size_t i = 0; i < children.size(); ++i)
        height = std::max(height, heightOf(children[i].widget, widths[i]));
    return height;
}

std::vector<QRect> RowLayout::arrange(const Children& children, QSize size) const
{
    const std::vector<int> widths = widthsAt(children, size.width());
    const std::vector<int> starts = startsOf(widths, size.width());

    std::vector<QRect> places;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QWidget* const widget = children[i].widget;
        const Align align = children[i].placement.cross.value_or(cross_);
        const int wanted = align == Align::stretch ? size.height() : heightOf(widget, widths[i]);
        // A stretched child still stops at its maximum height, and `offsetFor` then places it in
        // the height left over.
        const int height = qBound(widget->minimumHeight(), std::min(wanted, size.height()), widget->maximumHeight());
        places.emplace_back(starts[i], offsetFor(align, size.height() - height), widths[i], height);
    }
    return places;
}

std::vector<int> RowLayout::widthsAt(const Children& children, int width) const
{
    std::vector<int> widths;
    std::vector<int> floors;
    std::vector<int> ceilings;
    for (const Child& child : children) {
        floors.push_back(narrowestWidthOf(child.widget));
        ceilings.push_back(child.widget->maximumWidth());
        // Flexible children count at their narrowest, which keeps room for them when the others
        // are cut. In a row 300 wide with a gap of 10, a fixed child wanting 280 beside a flexible
        // one with a floor of 50 is cut to 240, and `share` then gives the flexible one the
        // remaining 50.
        widths.push_back(child.placement.flex ? floors.back() : naturalWidthOf(child.widget));
    }
    if (const int available = width - gapsOf(children); sum(widths) > available)
        narrowToFit(widths, floors, available);
    share(children, widths, width, ceilings);
    return widths;
}

} // namespace vantrel
