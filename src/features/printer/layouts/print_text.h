#pragma once

#include "core/utils/text.h"

#include "features/printer/layouts/print_block.h"

#include <QColor>
#include <QList>

#include <optional>

namespace vantrel::printer {

/// The base print style. Sizes are in dots.
struct PrintStyle {
    double size = 26;
    int weight = 700;
    /// Left out between Arabic letters, where it would break their joins.
    double letterSpacing = 0;
    double lineHeight = 1.3;
    bool tabularFigures = false;
    Qt::GlobalColor color = Qt::black;
};

struct ReceiptStyles {
    static constexpr PrintStyle tiny{.size = 20, .weight = 500};
    static constexpr PrintStyle small{.size = 22, .weight = 600};
};

/// Start and end follow the page: on an Arabic page the start is the right edge.
enum class PrintAlign { start, center, end };

struct PrintTextOptions {
    PrintAlign align = PrintAlign::start;
    /// The order of the text itself; the page's when absent.
    std::optional<Qt::LayoutDirection> direction;
    /// A longer text ends in an ellipsis; 0 wraps without limit.
    int maxLines = 0;
    /// Stays on one line, in smaller type when it must.
    bool scaleDown = false;
};

struct PrintSpan {
    QString text;
    PrintStyle style;
};

namespace blocks {

/// A paragraph; nothing for an empty text. In a right-to-left line, signed amounts, dates and phone numbers keep
/// their order.
PrintBlock text(const QString& text, const PrintStyle& style = {}, const PrintTextOptions& options = {});
PrintBlock centredText(const QString& text, const PrintStyle& style = {});
/// A name or a note, which may be in either language on either page: it runs in the direction of its own script.
PrintBlock freeText(const QString& text, const PrintStyle& style, PrintTextOptions options = {});
/// One paragraph in several sizes; the first span sets the line height and the colour.
PrintBlock richText(const QList<PrintSpan>& spans, const PrintTextOptions& options = {});

} // namespace blocks

} // namespace vantrel::printer
