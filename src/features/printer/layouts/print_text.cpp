/*
 * Turns styled text into blocks that break, align and draw themselves in either writing direction.
 * A block keeps its spans as given; when it is laid out, they are cleaned, marked so that figures
 * stay in order, and broken into a paragraph that is either shrunk to fit the width or wrapped and
 * cut to a line limit. The finished paragraph is constant and shared with the paint function, so
 * what is drawn is what was measured.
 */
#include "features/printer/layouts/print_text.h"

#include "core/theme/app_fonts.h"
#include "runtime/per_thread.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrel::printer {
namespace {

constexpr QChar leftToRightMark{0x200E};
constexpr QChar leftToRightIsolate{0x2066};
constexpr QChar popIsolate{0x2069};
constexpr QChar ellipsis{0x2026};

constexpr double unlimitedWidth = 1e6;
constexpr double smallestSize = 8;

bool isArabic(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0x0750 && code <= 0x077F) ||
           (code >= 0x08A0 && code <= 0x08FF) || (code >= 0xFB50 && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF);
}

/// Left alone, a right-to-left line shows "-5.00" as "5.00-" and the groups of "055 123 4567" backwards.
QString withFiguresInOrder(QString text)
{
    // Matches the empty position in front of a figure, so the replacement inserts a mark and
    // removes nothing. "055 123 4567" gets one before 055 and one before 123. The lookbehind keeps
    // matches out of the middle of words and numbers, so "#-5" gets a single mark, before the
    // hash.
    static const QRegularExpression figureStart{
        R"((?<![\p{L}0-9.,:/#])(?=[#+\-\x{2212}][0-9]|#-|[0-9][0-9.,:/]*(?:%|(?:[ \-]| \x{00B7} )[0-9])))"};
    return text.replace(figureStart, QString{leftToRightMark});
}

QFont fontOf(const PrintStyle& style)
{
    // Kept, as the screen's fonts are: a font set up afresh for each text holds its engines only as long as the
    // text, and the font cache lets them go between two receipts, to load them again and hint every glyph anew.
    auto& made = perThread<QHash<std::pair<int, int>, QFont>, struct PrintFontsMade>();
    // The weight is doubled to free the lowest bit for tabular figures: 700 gives 1400 without
    // them and 1401 with them. Letter spacing is not in the key, so it must be set on a copy of
    // the kept font.
    const std::pair key{qRound(style.size), style.weight * 2 + (style.tabularFigures ? 1 : 0)};
    auto found = made.find(key);
    if (found == made.end()) {
        QFont font = AppFonts::font(qRound(style.size), style.weight);
        // Hinting puts stems on whole dots, so the threshold leaves them even.
        font.setHintingPreference(QFont::PreferFullHinting);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        if (style.tabularFigures)
            font.setFeature("tnum", 1);
#endif
        found = made.insert(key, font);
    }
    return *found;
}

QTextLayout::FormatRange formatRange(qsizetype start, qsizetype length, const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font);
    return {static_cast<int>(start), static_cast<int>(length), format};
}

/// The formats of a span that begins at `start`: spaced letters everywhere but in Arabic words.
QList<QTextLayout::FormatRange> formatsOf(const PrintSpan& span, qsizetype start)
{
    const QFont joined = fontOf(span.style);
    if (span.style.letterSpacing == 0)
        return {formatRange(start, span.text.size(), joined)};

    QFont spaced = joined;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, std::round(span.style.letterSpacing));
    QList<QTextLayout::FormatRange> formats;
    // Each pass takes the longest run on one side of the Arabic test. "KITCHEN · المطبخ" gives a
    // spaced run up to and including the last space, then a joined one.
    for (auto run = span.text.begin(); run != span.text.end();) {
        const bool arabic = isArabic(*run);
        const auto end = std::find_if(run, span.text.end(), [&](QChar next) { return isArabic(next) != arabic; });
        formats << formatRange(start + (run - span.text.begin()), end - run, arabic ? joined : spaced);
        run = end;
    }
    return formats;
}

/// Text broken into lines, all at the origin: the block places them.
class Paragraph {
public:
    // Needs at least one span, since the first supplies the base style.
    Paragraph(const QList<PrintSpan>& spans, Qt::LayoutDirection direction, double width) : style_(spans.first().style)
    {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        for (const PrintSpan& span : spans) {
            formats << formatsOf(span, text.size());
            text += span.text;
        }
        // Lines keep to the left whatever the text direction, and painting alone decides the
        // alignment. Otherwise a right-to-left line laid out in the unlimited width would start
        // far off the paper.
        QTextOption option{Qt::AlignLeft | Qt::AlignAbsolute};
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

        layout_.setText(text);
        layout_.setFont(fontOf(style_));
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        if (spans.size() > 1 || style_.letterSpacing != 0)
            layout_.setFormats(formats);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            width_ = std::max(width_, widthOf(line));
        }
        layout_.endLayout();
    }

    int lineCount() const { return layout_.lineCount(); }
    int endOfLine(int index) const { return layout_.lineAt(index).textStart() + layout_.lineAt(index).textLength(); }
    int width() const { return width_; }
    int height() const { return lineCount() * lineHeight(); }

    /// `fromLeft` is the share of a line's free width that lies to its left.
    void paint(QPainter& painter, int width, double fromLeft) const
    {
        // Sets Latin capitals and Arabic letters alike about the middle of their line.
        const int baseline = qRound(lineHeight() / 2.0 + style_.size * 0.32);
        painter.setPen(style_.color);
        for (int index = 0; index < lineCount(); ++index) {
            const QTextLine line = layout_.lineAt(index);
            const double left = std::floor((width - widthOf(line)) * fromLeft);
            line.draw(&painter, {left, index * lineHeight() + baseline - line.ascent()});
        }
    }

private:
    static int widthOf(const QTextLine& line) { return static_cast<int>(std::ceil(line.naturalTextWidth())); }
    int lineHeight() const { return qRound(style_.size * style_.lineHeight); }

    PrintStyle style_;
    QTextLayout layout_;
    int width_ = 0;
};

using SharedParagraph = std::shared_ptr<const Paragraph>;

SharedParagraph scaledDown(QList<PrintSpan> spans, Qt::LayoutDirection direction, int width)
{
    // Shrinks by the measured ratio and measures again, as type does not scale exactly. Size 34
    // that runs to 680 dots in a space of 400 becomes 34 * 400 / 680 = 20. Rounding down makes
    // each retry smaller, so the loop ends.
    while (true) {
        const auto paragraph = std::make_shared<const Paragraph>(spans, direction, unlimitedWidth);
        if (paragraph->width() <= width)
            return paragraph;
        const double size = spans.first().style.size;
        const double smaller = std::floor(size * width / paragraph->width());
        for (PrintSpan& span : spans)
            span.style.size *= std::max(smaller, smallestSize) / size;
        // Wrapped is better than too small to read.
        if (smaller < smallestSize)
            return std::make_shared<const Paragraph>(spans, direction, width);
    }
}

/// The first `length` characters, then an ellipsis.
QList<PrintSpan> cutAt(const QList<PrintSpan>& spans, qsizetype length)
{
    QList<PrintSpan> kept;
    // `length` counts across the spans: cutting "AB" and "CD" at 3 keeps "AB" and "C…". The first
    // span is kept even at length 0, so there is a last one to take the ellipsis.
    for (const PrintSpan& span : spans) {
        kept.append({span.text.left(length), span.style});
        length -= span.text.size();
        if (length <= 0)
            break;
    }
    QString& last = kept.last().text;
    // Drops spaces before the ellipsis, and the first half of a surrogate pair that the cut has
    // split, as in an emoji.
    while (!last.isEmpty() && (last.back().isSpace() || last.back().isHighSurrogate()))
        last.chop(1);
    last += ellipsis;
    return kept;
}

SharedParagraph wrapped(const QList<PrintSpan>& spans, Qt::LayoutDirection direction, int width, int maxLines)
{
    auto paragraph = std::make_shared<const Paragraph>(spans, direction, width);
    if (maxLines == 0 || paragraph->lineCount() <= maxLines)
        return paragraph;
    // Starts at the end of the last permitted line and gives up one character at a time, since the
    // ellipsis needs room too. At length 0 only the ellipsis is left and the search ends.
    for (int length = paragraph->endOfLine(maxLines - 1); length >= 0 && paragraph->lineCount() > maxLines; --length)
        paragraph = std::make_shared<const Paragraph>(cutAt(spans, length), direction, width);
    return paragraph;
}

double shareToTheLeft(PrintAlign align, Qt::LayoutDirection page)
{
    if (align == PrintAlign::center)
        return 0.5;
    // Start on a left-to-right page and end on a right-to-left one both mean the left edge, share
    // 0; the other two pairs give 1. A line of 300 dots in 400 then begins at 0 or at 100.
    return (align == PrintAlign::start) == (page == Qt::LeftToRight) ? 0 : 1;
}

LaidBlock layOutText(QList<PrintSpan> spans, const PrintTextOptions& options, const PrintSpace& space)
{
    const Qt::LayoutDirection direction = options.direction.value_or(space.direction);
    for (PrintSpan& span : spans) {
        // QTextLayout breaks a line at a line separator, not at a newline.
        span.text.remove('\r').replace('\t', ' ').replace('\n', QChar::LineSeparator);
        if (direction == Qt::RightToLeft)
            span.text = withFiguresInOrder(span.text);
    }
    const SharedParagraph paragraph = options.scaleDown ? scaledDown(spans, direction, space.width)
                                                        : wrapped(spans, direction, space.width, options.maxLines);
    const int width = space.fill ? space.width : std::min(paragraph->width(), space.width);
    // Alignment follows the page and not the text's own direction, so a left-to-right number on an
    // Arabic page still starts at the right edge.
    const double fromLeft = shareToTheLeft(options.align, space.direction);
    return {{width, paragraph->height()}, [=](QPainter& painter) { paragraph->paint(painter, width, fromLeft); }};
}

} // namespace

PrintBlock blocks::text(const QString& text, const PrintStyle& style, const PrintTextOptions& options)
{
    return richText({{text, style}}, options);
}

PrintBlock blocks::centredText(const QString& text, const PrintStyle& style)
{
    return blocks::text(text, style, {.align = PrintAlign::center});
}

PrintBlock blocks::freeText(const QString& text, const PrintStyle& style, PrintTextOptions options)
{
    // One Arabic character makes the whole text right-to-left; Latin letters or European digits
    // alone leave it left-to-right. A direction passed in the options is replaced.
    options.direction = std::ranges::any_of(text, isArabic) ? Qt::RightToLeft : Qt::LeftToRight;
    return blocks::text(text, style, options);
}

PrintBlock blocks::richText(const QList<PrintSpan>& spans, const PrintTextOptions& options)
{
    QString plain;
    for (const PrintSpan& span : spans)
        plain += span.text;
    if (plain.isEmpty())
        return {};
    plain.replace(QChar::Nbsp, ' ');
    plain.removeIf([](QChar character) { return character >= leftToRightIsolate && character <= popIsolate; });
    return PrintBlock{[=](const PrintSpace& space) { return layOutText(spans, options, space); }, {plain}};
}

} // namespace vantrel::printer
