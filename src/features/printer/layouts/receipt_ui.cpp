/*
 * Builds the page for receipts and the small framed or ruled pieces placed on it, by nesting the
 * primitives of `blocks`. Each function returns a `PrintBlock`, which is laid out later against
 * the space it is given, so nothing is painted while the pieces are being put together. The
 * receipt and kitchen variants differ mainly in outline, radius, padding and text size. Only the
 * lines between the cells of `statRow` need a layout written by hand here.
 */
#include "features/printer/layouts/receipt_ui.h"

#include <QPainter>

namespace vantrel::printer {

using namespace blocks;

namespace {

// The direction is fixed so that 3 reads "3×", with the sign after the digit, on a right-to-left
// page too.
PrintBlock quantityText(int quantity, const PrintStyle& style)
{
    return text(QString::number(quantity) + "×", style, {.align = PrintAlign::center, .direction = Qt::LeftToRight});
}

/// `child` with a line down the edge it is read from, as high as the row it stands in.
PrintBlock withLeadingLine(const PrintBlock& child)
{
    // Holds `child` by value, because the block is laid out after this function has returned.
    const auto layOut = [child](const PrintSpace& space) {
        const LaidBlock laid = child.layOut(space);
        // A child lower than its row is grown to `minHeight`: one 40 high in a row of 60 gets a
        // line of 60.
        const QSize size = laid.size.expandedTo({0, space.minHeight});
        // Right to left, the leading edge is the right one; at width 100 the line fills column 99,
        // the last one inside the block.
        const int lineAt = space.direction == Qt::RightToLeft ? size.width() - 1 : 0;
        return LaidBlock{size, [=](QPainter& painter) {
                             painter.fillRect(lineAt, 0, 1, size.height(), Qt::black);
                             laid.paintAt(painter, {0, 0});
                         }};
    };
    return PrintBlock{layOut, child.texts()};
}

} // namespace

PrintBlock receiptPaper(const QString& language, QList<PrintBlock> sections, int spacing)
{
    return directed(language == "ar" ? Qt::RightToLeft : Qt::LeftToRight,
                    padded(column(std::move(sections), {.spacing = spacing}), {12, 16}));
}

PrintBlock ReceiptUi::outlinePill(const QString& text)
{
    return box(centredText(text, {18, 600}), {.outline = 1.5, .radius = 22, .padding = {16, 6}});
}

PrintBlock ReceiptUi::ruledBox(const PrintBlock& child, Padding padding)
{
    return box(child, {.outline = 1.4, .radius = 12, .padding = padding});
}

PrintBlock ReceiptUi::qtyBadge(int quantity)
{
    // The minimum size keeps a short quantity such as "1×" from shrinking the frame.
    return box(quantityText(quantity, {.size = 20, .lineHeight = 1.2}),
               {.outline = 1.4, .radius = 8, .padding = {6}, .minWidth = 48, .minHeight = 42});
}

PrintBlock ReceiptUi::sectionLabel(const QString& text)
{
    // `blocks::text` must be written in full, since the parameter `text` hides the function.
    return column({blocks::text(text, {.size = 19, .letterSpacing = 1.2}), hairline()}, {.spacing = 5});
}

PrintBlock ReceiptUi::statusPill(bool filled, const QString& text)
{
    return box(row({circle(11, 1.6, filled), blocks::text(text, {20, 700})}, {.spacing = 10}),
               {.outline = 1.5, .radius = 24, .padding = {20, 5}});
}

PrintBlock ReceiptUi::statRow(const QList<StatCell>& cells)
{
    QList<PrintBlock> children;
    for (const auto& [label, value] : cells) {
        const PrintBlock cell = column(
            {padded(centredText(label, {17, 500}), {6}), padded(centredText(value, {22, 700}), {6})}, {.spacing = 2});
        // The first cell gets no line, so three cells are parted by two lines and none stands at
        // the outer edge.
        children << expanded(children.isEmpty() ? cell : withLeadingLine(cell));
    }
    // Stretching hands every cell the height of the row, which the lines need to run its full
    // height when one cell wraps and its neighbours do not.
    return row(children, {.align = RowAlign::stretch});
}

PrintBlock KitchenUi::qtyChip(int quantity)
{
    return box(quantityText(quantity, {.size = 22, .lineHeight = 1.1}),
               {.outline = 1.5, .radius = 7, .padding = {6}, .minWidth = 54, .minHeight = 40});
}

PrintBlock KitchenUi::banner(const QString& text)
{
    return box(centredText(text, {.size = 22, .letterSpacing = 1.0}),
               {.outline = 1.5, .radius = 8, .padding = {12, 8}});
}

PrintBlock KitchenUi::solidBanner(const QString& text)
{
    // The box is filled, so the text has to be white to stand out from it.
    return box(centredText(text, {.size = 26, .letterSpacing = 0.5, .color = Qt::white}),
               {.radius = 8, .filled = true, .padding = {12, 10}});
}

PrintBlock KitchenUi::tag(const QString& text)
{
    return box(centredText(text, {.size = 18, .letterSpacing = 2.2}),
               {.outline = 1.5, .radius = 7, .padding = {16, 5}});
}

} // namespace vantrel::printer
