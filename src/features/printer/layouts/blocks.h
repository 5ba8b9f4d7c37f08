#pragma once

#include "features/printer/layouts/print_block.h"
#include "features/printer/layouts/print_text.h"

#include <QByteArray>

#include <limits>

/// The vocabulary of every printed layout. All sizes are printer dots; a line's thickness is rounded to whole dots.
///
///     column({
///         centredText(name, {.size = 30}),
///         when(isReprint, box(centredText("DUPLICATE"), {.outline = 2, .padding = {12, 6}})),
///         row({expanded(text("Total")), text(amount)}),
///     }, {.spacing = 8});
namespace vantrel::printer::blocks {

struct ColumnOptions {
    int spacing = 0;
};

/// Top to bottom, each child stretched to the column's width.
PrintBlock column(QList<PrintBlock> children, ColumnOptions options = {});

enum class RowAlign { top, middle, bottom, stretch };

struct RowOptions {
    int spacing = 0;
    RowAlign align = RowAlign::middle;
};

/// From the page's start side. When the width runs out, the earlier children wrap first.
PrintBlock row(QList<PrintBlock> children, RowOptions options = {});
/// In a row: takes `flex` shares of the width that the other children leave.
PrintBlock expanded(const PrintBlock& child, int flex = 1);

struct Padding {
    int sides = 0;
    int top = 0;
    int bottom = top;
};

struct BoxOptions {
    double outline = 0;
    double radius = 0;
    bool filled = false;
    Padding padding;
    int minWidth = 0;
    int maxWidth = std::numeric_limits<int>::max();
    /// A lower child is centred in this height.
    int minHeight = 0;
};

PrintBlock box(const PrintBlock& child, const BoxOptions& options);
PrintBlock padded(const PrintBlock& child, Padding padding);
/// As wide as its content, in the middle of the space.
PrintBlock centred(const PrintBlock& child);
/// Sets the direction of everything inside.
PrintBlock directed(Qt::LayoutDirection direction, const PrintBlock& child);
/// Empty height in a column.
PrintBlock gap(int height);
PrintBlock when(bool condition, const PrintBlock& child);

PrintBlock rule(double thickness);
PrintBlock hairline();
/// The light dashes of receipts and tickets.
PrintBlock dashedLine();
/// The longer dashes of reports.
PrintBlock dashedRule();
PrintBlock dottedLeader();
PrintBlock circle(int diameter, double outline, bool filled);

/// Centred and scaled to fit `height` and the width; nothing when the bytes are no picture.
PrintBlock image(const QByteArray& encoded, int height);
/// A square of `side` dots with at least `quietMargin` of white inside its edge. Every module is a whole number of
/// dots. Throws for a payload that no QR code can hold.
PrintBlock qrCode(const QString& payload, int side, int quietMargin);

} // namespace vantrel::printer::blocks
