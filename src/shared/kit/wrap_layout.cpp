/*
 * Measures and places children in three ways: wrapped runs, equal columns and a pile. For the
 * first two, contentHeight runs arrange at the given width and takes the lowest edge, so measuring
 * and placing cannot disagree. The grid changes just the cross alignment and widthOf; its rows
 * come from where the wrapping falls. The pile takes its size from its first child and fits the
 * others into it.
 */
#include "shared/kit/wrap_layout.h"

#include <QWidget>

#include <algorithm>

namespace vantrel {

int WrapLayout::contentWidth(const Children& children) const
{
    int width = 0;
    for (const Child& child : children)
        width += naturalWidthOf(child.widget) + gap_;
    return std::max(width - gap_, 0);
}

int WrapLayout::contentHeight(const Children& children, int width) const
{
    int height = 0;
    for (const QRect& place : arrange(children, {width, 0}))
        height = std::max(height, place.y() + place.height());
    return height;
}

std::vector<QRect> WrapLayout::arrange(const Children& children, QSize size) const
{
    std::vector<QRect> places;
    std::size_t runStart = 0;
    QPoint at;
    int runHeight = 0;
    const auto endRun = [&] {
        // at.x() stands one gap past the last child. Two children of 40 with a gap of 10 in a
        // width of 100 leave it at 100, so 10 is free.
        const int shift = offsetFor(main_, std::max(size.width() - (at.x() - gap_), 0));
        for (; runStart < places.size(); ++runStart) {
            QRect& place = places[runStart];
            if (cross_ == Align::stretch)
                place.setHeight(runHeight);
            place.translate(shift, offsetFor(cross_, runHeight - place.height()));
        }
        at = {0, at.y() + runHeight + runGap_};
        runHeight = 0;
    };

    for (const Child& child : children) {
        const int width = widthOf(child.widget, size.width());
        // The first child of a run stays even when it is too wide; wrapping it would close an
        // empty run.
        if (at.x() > 0 && at.x() + width > size.width())
            endRun();
        places.emplace_back(at, QSize{width, heightOf(child.widget, width)});
        runHeight = std::max(runHeight, places.back().height());
        at.rx() += width + gap_;
    }
    // The loop closes a run only when another child follows, so the last one is closed here.
    endRun();
    return places;
}

int WrapLayout::widthOf(const QWidget* child, int available) const
{
    return widthWithin(child, Align::start, available);
}

GridLayout::GridLayout(std::function<int(int)> columnsAt) : columnsAt_(std::move(columnsAt))
{
    cross_ = Align::stretch;
}

int GridLayout::widthOf(const QWidget*, int available) const
{
    const int columns = std::max(columnsAt_(available), 1);
    // Rounded down so that a row fits: 3 columns in 100 with a gap of 10 are 26 wide and take 98.
    return std::max((available - gap_ * (columns - 1)) / columns, 0);
}

int StackLayout::contentWidth(const Children& children) const
{
    return children.empty() ? 0 : naturalWidthOf(children.front().widget);
}

int StackLayout::contentHeight(const Children& children, int width) const
{
    return children.empty() ? 0 : heightOf(children.front().widget, width);
}

std::vector<QRect> StackLayout::arrange(const Children& children, QSize size) const
{
    std::vector<QRect> places;
    for (const auto& [widget, placement] : children) {
        const Align across = placement.cross.value_or(Align::stretch);
        const Align down = placement.vertical.value_or(Align::stretch);
        const int width = widthWithin(widget, across, size.width());
        const int height = down == Align::stretch ? size.height() : std::min(heightOf(widget, width), size.height());
        places.emplace_back(offsetFor(across, size.width() - width), offsetFor(down, size.height() - height), width,
                            height);
    }
    return places;
}

} // namespace vantrel
