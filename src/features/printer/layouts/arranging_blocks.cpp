/*
 * Arranges blocks into columns, rows and boxes in two stages. Building a block only stores its
 * children and a layout function; laying it out in a PrintSpace gives a size and a paint function
 * with the positions already fixed. The space travels down through the children, sizes come back
 * up, and painting then follows the stored positions. A child may be laid out more than once,
 * first to measure it and then at its final width, so layout functions must give the same result
 * for the same space.
 */
#include "features/printer/layouts/blocks.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace vantrel::printer::blocks {
namespace {

// A finished child and its corner, relative to the group that holds it.
struct Placed {
    LaidBlock block;
    QPoint topLeft;
};

// The paint function owns the children, so the group stays paintable after the layout call has
// returned.
LaidBlock group(QSize size, std::vector<Placed> children)
{
    return {size, [children = std::move(children)](QPainter& painter) {
                for (const auto& [block, topLeft] : children)
                    block.paintAt(painter, topLeft);
            }};
}

/// A block of the children that are not empty; nothing when none is left.
template <typename Arrange>
PrintBlock combined(QList<PrintBlock> children, Arrange arrange)
{
    // Empty children go before arranging, so they cost no spacing. The arrange functions can
    // therefore count on at least one child.
    children.removeIf([](const PrintBlock& child) { return child.isEmpty(); });
    if (children.isEmpty())
        return {};
    QStringList texts;
    for (const PrintBlock& child : children)
        texts += child.texts();
    return PrintBlock{[=](const PrintSpace& space) { return arrange(children, space); }, texts};
}

// Passes on the direction but not minHeight, so a height demanded of a parent does not spread to
// its children. A negative width, as when padding exceeds the space, becomes 0.
PrintSpace exactly(int width, const PrintSpace& outer)
{
    return {.width = std::max(width, 0), .direction = outer.direction};
}

// Clearing fill lets the child report the width it needs instead of taking all that is offered.
PrintSpace atMost(int width, const PrintSpace& outer)
{
    return {.width = std::max(width, 0), .fill = false, .direction = outer.direction};
}

int widestOf(const QList<PrintBlock>& children, const PrintSpace& space)
{
    int widest = 0;
    for (const PrintBlock& child : children)
        widest = std::max(widest, child.layOut(atMost(space.width, space)).size.width());
    return widest;
}

LaidBlock layOutColumn(const QList<PrintBlock>& children, const ColumnOptions& options, const PrintSpace& space)
{
    // Without fill the column shrinks to its widest child. The children are then laid out a second
    // time at that common width, so that rules and centred texts span it.
    const int width = space.fill ? space.width : widestOf(children, space);
    std::vector<Placed> placed;
    int top = 0;
    for (const PrintBlock& child : children) {
        placed.push_back({child.layOut(exactly(width, space)), {0, top}});
        top += placed.back().block.size.height() + options.spacing;
    }
    // The loop adds spacing after the last child too, so one is taken off again.
    return group({width, top - options.spacing}, std::move(placed));
}

/// Children without flex take what they need, the last one first; the others share the rest.
std::vector<LaidBlock> shareWidth(const QList<PrintBlock>& children, int width, const PrintSpace& space)
{
    // The cells are filled out of order, last fixed child first, yet stay indexed like the
    // children.
    std::vector<LaidBlock> cells(children.size());
    int shares = 0;
    for (qsizetype index = children.size() - 1; index >= 0; --index) {
        shares += children[index].flex();
        if (children[index].flex() == 0) {
            cells[index] = children[index].layOut(atMost(width, space));
            // Each fixed child lowers what the ones before it may take, which is why the earlier
            // ones wrap first.
            width -= cells[index].size.width();
        }
    }
    for (qsizetype index = 0; index < children.size(); ++index) {
        if (const int flex = children[index].flex(); flex > 0) {
            // Dividing what is left by the shares left loses no dot to rounding: 100 dots for
            // three children of flex 1 become 33, 33 and 34.
            const int share = width * flex / shares;
            cells[index] = children[index].layOut(exactly(share, space));
            width -= share;
            shares -= flex;
        }
    }
    return cells;
}

int topOf(RowAlign align, int freeHeight)
{
    if (align == RowAlign::middle)
        return freeHeight / 2;
    return align == RowAlign::bottom ? freeHeight : 0;
}

// Measures the cells first, since the row's height must be known before any cell can be aligned or
// stretched.
LaidBlock layOutRow(const QList<PrintBlock>& children, const RowOptions& options, const PrintSpace& space)
{
    const int spacing = options.spacing * static_cast<int>(children.size() - 1);
    std::vector<LaidBlock> cells = shareWidth(children, space.width - spacing, space);

    QSize size{spacing, 0};
    for (const LaidBlock& cell : cells)
        size = {size.width() + cell.size.width(), std::max(size.height(), cell.size.height())};
    // A filling row claims the full width even when its cells are narrower; right to left, the
    // cells then start at the far right edge.
    if (space.fill)
        size.setWidth(space.width);

    std::vector<Placed> placed;
    int start = 0;
    for (qsizetype index = 0; index < children.size(); ++index) {
        LaidBlock& cell = cells[index];
        const int width = cell.size.width();
        // Laid out again at the same width with the row's height as the minimum, which layOutBox
        // honours. A cell that stays lower keeps to the top.
        if (options.align == RowAlign::stretch && cell.size.height() < size.height())
            cell = children[index].layOut({.width = width, .minHeight = size.height(), .direction = space.direction});
        // In a row 100 wide, a first cell of 30 sits at 0 left to right and at 70 right to left.
        const QPoint topLeft{space.direction == Qt::LeftToRight ? start : size.width() - start - width,
                             topOf(options.align, size.height() - cell.size.height())};
        placed.push_back({std::move(cell), topLeft});
        start += width + options.spacing;
    }
    return group(size, std::move(placed));
}

void paintFrame(QPainter& painter, QSize size, const BoxOptions& options)
{
    const int outline = qRound(options.outline);
    if (outline == 0 && !options.filled)
        return;
    // The pen is centred on its path, so the path moves in by half the outline: with an outline of
    // 3 it runs 1.5 dots inside, and the stroke stays within the box.
    const double inset = outline / 2.0;
    const QRectF frame = QRectF{{0, 0}, size}.adjusted(inset, inset, -inset, -inset);
    // The cap at half the height turns an oversized radius into round ends.
    const double radius = std::clamp(options.radius - inset, 0.0, frame.height() / 2);
    // A hair over the whole dots: straight edges print as they are, and thin curves do not break up.
    painter.setPen(outline > 0 ? QPen{Qt::black, outline + 0.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin} : Qt::NoPen);
    painter.setBrush(options.filled ? QBrush{Qt::black} : Qt::NoBrush);
    painter.drawRoundedRect(frame, radius, radius);
}

LaidBlock layOutBox(const PrintBlock& child, const BoxOptions& options, const PrintSpace& space)
{
    const int outline = qRound(options.outline);
    const int side = outline + options.padding.sides;
    // The limit covers the whole box, so outline and side padding come out of the content's width.
    const int widest = std::min(space.width, options.maxWidth);

    LaidBlock content = child.layOut(space.fill ? exactly(widest - 2 * side, space) : atMost(widest - 2 * side, space));
    const int needed = content.size.width() + 2 * side;
    const int width = space.fill ? widest : std::min(std::max(needed, options.minWidth), widest);
    // When minWidth widens the box, the content is laid out again to fill it. Content of 50 with
    // 10 on each side needs 70; a minWidth of 100 gives it 80.
    if (!space.fill && width > needed)
        content = child.layOut(exactly(width - 2 * side, space));

    const int natural = content.size.height() + 2 * outline + options.padding.top + options.padding.bottom;
    const QSize size{width, std::max({natural, options.minHeight, space.minHeight})};
    // Spare height is split evenly: a natural height of 40 in a box of 60 moves the content down
    // by 10.
    const QPoint topLeft{side, outline + options.padding.top + (size.height() - natural) / 2};
    return {size, [=, content = std::move(content)](QPainter& painter) {
                // The frame goes first, because a filled one would cover the content.
                paintFrame(painter, size, options);
                content.paintAt(painter, topLeft);
            }};
}

} // namespace

PrintBlock column(QList<PrintBlock> children, ColumnOptions options)
{
    return combined(std::move(children), [options](const QList<PrintBlock>& shown, const PrintSpace& space) {
        return layOutColumn(shown, options, space);
    });
}

PrintBlock row(QList<PrintBlock> children, RowOptions options)
{
    return combined(std::move(children), [options](const QList<PrintBlock>& shown, const PrintSpace& space) {
        return layOutRow(shown, options, space);
    });
}

// Dropping an empty child would let its neighbours slide into its place, so a gap stands in for
// it.
PrintBlock expanded(const PrintBlock& child, int flex)
{
    // It holds its place even when there is nothing to show.
    return (child.isEmpty() ? gap(0) : child).withFlex(flex);
}

PrintBlock box(const PrintBlock& child, const BoxOptions& options)
{
    return PrintBlock{[=](const PrintSpace& space) { return layOutBox(child, options, space); }, child.texts()};
}

// A box is drawn even around an empty child, so the test here keeps bare padding off the paper.
PrintBlock padded(const PrintBlock& child, Padding padding)
{
    return when(!child.isEmpty(), box(child, {.padding = padding}));
}

PrintBlock centred(const PrintBlock& child)
{
    return combined({child}, [](const QList<PrintBlock>& shown, const PrintSpace& space) {
        const LaidBlock content = shown.first().layOut(atMost(space.width, space));
        // Without fill the block is only as wide as its content, which leaves nothing to centre.
        const int width = space.fill ? space.width : content.size.width();
        return group({width, content.size.height()}, {{content, {(width - content.size.width()) / 2, 0}}});
    });
}

PrintBlock directed(Qt::LayoutDirection direction, const PrintBlock& child)
{
    // The space is taken by value, so the new direction reaches this child and what it contains
    // but not its siblings.
    return combined({child}, [direction](const QList<PrintBlock>& shown, PrintSpace space) {
        space.direction = direction;
        return shown.first().layOut(space);
    });
}

PrintBlock gap(int height)
{
    // With no width of its own, a gap never widens a column that shrinks to its content.
    return PrintBlock{[height](const PrintSpace& space) { return LaidBlock{{space.fill ? space.width : 0, height}}; }};
}

// The child is already built when the condition is tested. Use a conditional expression where
// building it is costly or may throw.
PrintBlock when(bool condition, const PrintBlock& child)
{
    return condition ? child : PrintBlock{};
}

} // namespace vantrel::printer::blocks
