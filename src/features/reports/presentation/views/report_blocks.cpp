/*
 * Builds the cards, tables, bar lists and phone blocks that report views are put together from.
 * Tables and bar lists hand their data to TableRows or BarRows, and an ItemList asks those for
 * count, spoken text, height and painting through lambdas that share ownership of them. Height and
 * painting are separate calls that must agree, so both work from the same fonts, widths and
 * constants. Long lists are cut before they reach the rows, and showingFirst then tells how many
 * are shown.
 */
#include "features/reports/presentation/views/report_blocks.h"

#include "core/theme/look.h"
#include "shared/ui.h"

#include "shared/kit/item_list.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrel::reports {
namespace {

// Shared by the phone hero, metric and section, so that they look alike on one page.
Decoration phoneCard()
{
    return {.fill = AppColors::cardColor,
            .border = AppColors::borderColor,
            .radius = 16_pd,
            .shadow = AppColors::cardShadow};
}

// Must equal the spacing in ReportTableRow, which draws the header: with another gap the header
// cells would no longer stand above their columns.
constexpr int cellGap = 8;
constexpr int rowPadding = 6;

/// The body of a table on the kit's list: only the rows in sight are painted, and no cell is a widget. Each cell takes
/// at most two lines, the first twice as wide as the others and at the start, the others at the end.
class TableRows {
public:
    TableRows(QStringList header, QList<QStringList> rows) : header_(std::move(header)), rows_(std::move(rows)) {}

    qsizetype count() const { return rows_.size(); }

    /// Each cell with its column's header, as a reader of a table hears it.
    ItemList::Row describe(qsizetype index) const
    {
        QStringList cells;
        const QStringList& row = rows_[index];
        // The headers "Item" and "Qty" over the cells "Tea" and "3" read as "Item: Tea, Qty: 3". A
        // cell with an empty header, or beyond the last header, is read alone.
        for (qsizetype i = 0; i < row.size(); ++i)
            cells.append(i < header_.size() && !header_[i].isEmpty() ? header_[i] + ": " + row[i] : row[i]);
        return {QString::number(index), cells.join(", ")};
    }

    // One cell wider than its column makes the whole row two lines high. With a line of 18 a row
    // is 30 high, or 48 with two lines. It isn't const, because the first call measures the cells.
    int heightOf(qsizetype index, int width)
    {
        measureCells();
        const auto columns = columnsAt(width, rows_[index].size());
        int lines = 1;
        for (qsizetype i = 0; i < rows_[index].size(); ++i)
            lines = std::max(lines, advances_[index][i] > columns[i].area.width() ? 2 : 1);
        return lines * line_ + 2 * rowPadding;
    }

    void paint(QPainter& painter, const QRectF& area, qsizetype index)
    {
        // Painting doesn't rely on an earlier call of heightOf: the font may have changed since,
        // and line_ and advances_ must belong to the font painted with.
        measureCells();
        const TextStyle text = style();
        const QFont font = text.font();
        painter.setFont(font);
        painter.setPen(text.color().resolve());
        const QStringList& row = rows_[index];
        // Whole pixels, as in heightOf, so that the same width leads to the same columns and the
        // same choice between one line and two.
        const int width = qRound(area.width());
        const auto columns = columnsAt(width, row.size());
        const bool rtl = Look::current().direction() == Qt::RightToLeft;
        const std::vector<std::vector<KeptLine>>& cells = shapedRow(painter, font, index, width, columns);
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Columns are placed from zero, so they are moved to where the row starts. Their own
            // top and height are not used.
            const QRect column = columns[i].area.translated(qRound(area.left()), 0);
            // The comparison covers both directions. Left to right, the first column gives true ==
            // false and goes left, the others go right; right to left, the first gives true ==
            // true and goes right, the others left.
            const Qt::Alignment side = columns[i].start == rtl ? Qt::AlignRight : Qt::AlignLeft;
            int top = qRound(area.top()) + rowPadding;
            // Lines are stacked from the top, so a cell of one line stands level with the first
            // line of a longer neighbour.
            for (const KeptLine& piece : cells[i]) {
                piece.paint(painter, QRect{column.left(), top, column.width(), line_}, side | Qt::AlignVCenter);
                top += line_;
            }
        }
    }

private:
    struct Placed {
        QRect area;
        bool start = false;
    };

    static TextStyle style() { return {.role = TextRole::body, .size = 13_sp, .color = AppColors::titleColor}; }

    static std::vector<Placed> columnsAt(int width, qsizetype count)
    {
        // The first column counts twice, hence one part more than there are columns. Four columns
        // in a width of 424 lose 24 to gaps; the remaining 400 makes five parts of 80, so the
        // first column is 160 wide and the others 80.
        const int parts = static_cast<int>(count) + 1;
        // When the gaps alone exceed the width, the columns shrink to zero instead of turning
        // negative.
        const int free = std::max(0, width - cellGap * static_cast<int>(count - 1));
        const bool rtl = Look::current().direction() == Qt::RightToLeft;
        std::vector<Placed> columns;
        int x = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const int w = free * (i == 0 ? 2 : 1) / parts;
            // Right to left, x is counted from the right edge: in a width of 424 a first column of
            // 160 starts at 264.
            columns.push_back({QRect{rtl ? width - x - w : x, 0, w, 0}, i == 0});
            x += w + cellGap;
        }
        return columns;
    }

    /// Two lines, the second cut by an ellipsis.
    static QStringList linesOf(const QString& text, const QFont& font, int width)
    {
        const QFontMetrics metrics{font};
        QTextLayout layout{text, font};
        layout.beginLayout();
        // Just the first line is laid out, to learn where it breaks. The rest of the text is cut
        // with an ellipsis as one piece, so it needs no layout of its own.
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        const int split = first.textLength();
        // When the layout takes no character or the whole text, there is no break to split at, and
        // one cut line is returned.
        if (split <= 0 || split >= text.size())
            return {metrics.elidedText(text, Qt::ElideRight, width)};
        // Spaces around the break are removed, as they would push the text away from the column's
        // edge.
        return {text.left(split).trimmed(), metrics.elidedText(text.mid(split).trimmed(), Qt::ElideRight, width)};
    }

    /// The lines of each cell of a row at `width`, shaped once: a table shown again, scrolled or repainted under a
    /// tap costs only its glyphs. Shaped again for another width, font or direction.
    const std::vector<std::vector<KeptLine>>& shapedRow(const QPainter& painter, const QFont& font, qsizetype index,
                                                        int width, const std::vector<Placed>& columns)
    {
        // Made on first use with one entry for each row. The reference returned below points into
        // this vector, so it holds until the row is shaped again.
        if (std::ssize(shaped_) != rows_.size())
            shaped_ = std::vector<ShapedRow>(rows_.size());
        ShapedRow& kept = shaped_[index];
        // The lines of a row are shaped together with one painter, so the first line answers for
        // the rest. The checks for emptiness come first because front() on an empty vector is
        // undefined.
        const bool suits = kept.width == width && !kept.cells.empty() && !kept.cells.front().empty() &&
                           kept.cells.front().front().suits(painter);
        if (suits)
            return kept.cells;
        const QStringList& row = rows_[index];
        kept = {.width = width, .cells = {}};
        for (qsizetype i = 0; i < row.size(); ++i) {
            const int room = columns[i].area.width();
            // The same test as in heightOf, so a cell gets two lines only in a row that was given
            // the height for them. It reads advances_, so measureCells must have run before.
            const QStringList pieces = advances_[index][i] <= room ? QStringList{row[i]} : linesOf(row[i], font, room);
            std::vector<KeptLine> lines;
            for (const QString& piece : pieces)
                lines.emplace_back(piece, painter);
            kept.cells.push_back(std::move(lines));
        }
        return kept.cells;
    }

    /// Each cell's width on one line, for the current font; a cell wider than its column takes two lines.
    void measureCells()
    {
        const QFont font = style().font();
        // The scale of the window changes the font, not only the width.
        if (font == measuredFont_ && !advances_.empty())
            return;
        measuredFont_ = font;
        const QFontMetrics metrics{font};
        // Taken once for the whole pass, not again for each cell.
        const QString fontKey = font.key();
        line_ = metrics.lineSpacing();
        advances_.clear();
        for (const QStringList& row : std::as_const(rows_)) {
            std::vector<int> cells;
            for (const QString& cell : row)
                cells.push_back(advanceOf(metrics, fontKey, cell));
            advances_.push_back(std::move(cells));
        }
    }

    /// Shaping the texts is most of the cost of a table: a report shown again, or in the other language and back,
    /// takes its widths from those measured before.
    static int advanceOf(const QFontMetrics& metrics, const QString& fontKey, const QString& text)
    {
        // Shared by the tables of the program and kept after they are gone, so a new table with
        // known texts has nothing to measure.
        static QHash<QString, int> measured;
        constexpr qsizetype mostKept = 20'000;
        // The zero character keeps the two parts apart. Without it, a font key ending in "1" with
        // the text "2" would give the same key as a shorter font key with the text "12".
        const QString key = fontKey + QChar{0} + text;
        if (const auto known = measured.constFind(key); known != measured.cend())
            return *known;
        // A full cache is emptied at once, not thinned out entry by entry. The text at hand is
        // stored afterwards, so the cache starts again with one entry and never holds more than
        // mostKept.
        if (measured.size() >= mostKept)
            measured.clear();
        const int advance = metrics.horizontalAdvance(text);
        measured.insert(key, advance);
        return advance;
    }

    struct ShapedRow {
        // No column layout has this width, so a fresh entry does not pass for a shaped one.
        int width = -1;
        std::vector<std::vector<KeptLine>> cells;
    };

    QStringList header_;
    QList<QStringList> rows_;
    std::vector<ShapedRow> shaped_;
    QFont measuredFont_;
    int line_ = 0;
    // Indexed like rows_, first by row and then by cell.
    std::vector<std::vector<int>> advances_;
};

/// The bars of a card on the kit's list: a row of the label and the value, and under it the track with its share.
class BarRows {
public:
    BarRows(QList<ReportBar> bars, double scale) : bars_(std::move(bars)), scale_(scale) {}

    qsizetype count() const { return bars_.size(); }

    ItemList::Row describe(qsizetype index) const
    {
        return {QString::number(index), bars_[index].label + ", " + bars_[index].valueText};
    }

    int heightOf(qsizetype index) const
    {
        // The space between bars belongs to the row above it, and the last bar has none. With a
        // line of 18, a row takes 18 + 6 + 8 + 12 = 44 and the last one 32.
        const int gap = index + 1 < bars_.size() ? barGap : 0;
        return QFontMetrics{valueStyle().font()}.lineSpacing() + textToTrack + trackHeight + gap;
    }

    void paint(QPainter& painter, const QRectF& area, qsizetype index) const
    {
        const ReportBar& bar = bars_[index];
        const QFont valueFont = valueStyle().font();
        const QFont labelFont = labelStyle().font();
        // Taken from the value's font, as in heightOf, and used for the label too; a different
        // font here would move the track out of the height reserved for it.
        const int line = QFontMetrics{valueFont}.lineSpacing();
        const bool rtl = Look::current().direction() == Qt::RightToLeft;
        const Qt::Alignment start = rtl ? Qt::AlignRight : Qt::AlignLeft;
        const Qt::Alignment end = rtl ? Qt::AlignLeft : Qt::AlignRight;
        const QRect text{qRound(area.left()), qRound(area.top()), qRound(area.width()), line};

        painter.setFont(valueFont);
        painter.setPen(AppColors::titleColor.resolve());
        // The value is measured first and drawn whole; the label gets what remains. In a width of
        // 300 with a value of 60, the label is cut at 232.
        const int valueWidth = QFontMetrics{valueFont}.horizontalAdvance(bar.valueText);
        painter.drawText(text, end | Qt::AlignVCenter, bar.valueText);
        const int labelWidth = std::max(0, text.width() - valueWidth - labelToValue);
        painter.setFont(labelFont);
        painter.drawText(text, start | Qt::AlignVCenter,
                         QFontMetrics{labelFont}.elidedText(bar.label, Qt::ElideRight, labelWidth));

        const QRectF track{area.left(), area.top() + line + textToTrack, area.width(), double(trackHeight)};
        const double radius = track.height() / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColors::subtleBg.resolve());
        painter.drawRoundedRect(track, radius, radius);
        const double fraction = barFraction(bar.value, scale_);
        // A zero value leaves the empty track, with no rounded stub at its start.
        if (fraction <= 0)
            return;
        QRectF filled = track;
        filled.setWidth(track.width() * fraction);
        // Setting the width keeps the left edge in place, so for right-to-left text the bar is
        // moved to grow from the right end.
        if (rtl)
            filled.moveRight(track.right());
        painter.setBrush(AppColors::iconColor.resolve());
        painter.drawRoundedRect(filled, radius, radius);
    }

private:
    static constexpr int barGap = 12;
    static constexpr int textToTrack = 6;
    static constexpr int trackHeight = 8;
    static constexpr int labelToValue = 8;

    static TextStyle labelStyle() { return {.size = 13_sp}; }
    static TextStyle valueStyle() { return {.size = 13_sp, .weight = 700}; }

    QList<ReportBar> bars_;
    // The value that fills a whole track, the largest among the bars shown.
    double scale_;
};

/// Named by its card's title: a report shows several tables.
Node tableRows(Text title, QStringList header, QList<QStringList> rows)
{
    // The lambdas own the table together: it lives as long as the list keeps them, and what one
    // call measures is there for the next.
    const auto table = std::make_shared<TableRows>(std::move(header), std::move(rows));
    return ItemList{
        {.label = std::move(title),
         .count = [table] { return table->count(); },
         .describe = [table](qsizetype i) { return table->describe(i); },
         .heightOf = [table](qsizetype i, int width) { return table->heightOf(i, width); },
         .paint = [table](QPainter& painter, const QRectF& area, qsizetype i) { table->paint(painter, area, i); },
         .fitsContent = true}};
}

} // namespace

// The accent colours the icon, the value and a faint border, with the icon colour in its place
// when none is given. The hint is captured as a Text and called inside the condition, so its
// emptiness is judged when the condition runs and not when the tile is built.
ReportMetricTile::ReportMetricTile(Options options)
    : Node(
          Column{Row{Icon{options.icon, 18_sp, options.accent.value_or(AppColors::iconColor)},
                     Label{options.label, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 2}}.expanded()}
                     .spacing(8),
                 Label{options.value,
                       {.size = 22_sp,
                        .weight = 700,
                        .color = options.accent.value_or(AppColors::iconColor),
                        .shrinkToFit = true}},
                 When{[hint = options.hint] { return !hint().isEmpty(); },
                      Label{options.hint, {.role = TextRole::caption, .size = 11_sp, .color = AppColors::mutedText}}}}
              .spacing(8)
              .padding(14)
              .decorated({.fill = AppColors::cardColor,
                          .border = options.accent ? Prop<Color>{options.accent->withAlpha(0.45)}
                                                   : Prop<Color>{AppColors::iconColor.withAlpha(0.45)},
                          .radius = 14}))
{}

ReportTableRow::ReportTableRow(QStringList cells, bool header)
{
    const Group row = Row{}.spacing(8).align(Align::start);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const TextStyle style{.size = header ? 12_sp : 13_sp,
                              .weight = header ? 700 : 400,
                              .color = header ? AppColors::mutedText : AppColors::titleColor,
                              .align = i == 0 ? Align::start : Align::end,
                              .maxLines = 2};
        // The shares of two to one are those of columnsAt and have to change together with them.
        row.add(Label{cells[i], style}.expanded(i == 0 ? 2 : 1));
    }
    static_cast<Node&>(*this) = row.padding(0, header ? 4 : 6);
}

Node showingFirst(qsizetype shown, qsizetype total)
{
    // Returns an empty node when nothing was cut, so callers can add the result without a check.
    // For 30 rows out of 45 the label ends in "30 / 45".
    if (shown >= total)
        return {};
    return Label{tr("reportShowingFirst") + " " + QString::number(shown) + " / " + QString::number(total),
                 {.role = TextRole::caption, .color = AppColors::mutedText}}
        .named("reportShowingFirst");
}

ReportTableCard::ReportTableCard(Options options)
{
    if (options.rows.isEmpty()) {
        static_cast<Node&>(*this) =
            SectionCard{{.title = options.title, .icon = options.icon},
                        Label{tr("reportNoRows"), {.color = AppColors::mutedText}}.padding(0, 8)};
        return;
    }
    // TableRows works on plain strings, so the column titles are turned into strings here.
    QStringList header;
    for (const Text& column : options.columns)
        header.append(column);
    // The rows are cut before they reach the table, so those beyond the limit are neither measured
    // nor announced.
    const qsizetype shown = std::min<qsizetype>(options.rows.size(), reportTableLimit);
    const Group body =
        // Each row is read with the headers, which are not read again on their own.
        Column{ReportTableRow{header, true}.unannounced(), Divider{},
               tableRows(options.title, header, options.rows.mid(0, shown)).named("reportTableRows")};
    // The second number is the full count, taken from the uncut rows.
    body.add(showingFirst(shown, options.rows.size()));
    static_cast<Node&>(*this) = SectionCard{{.title = options.title, .icon = options.icon}, body};
}

double barFraction(double value, double scale)
{
    // Written as a negation so that a scale that is not a number is caught along with zero and
    // negative ones; dividing by it is thus avoided.
    if (!(scale > 0))
        return 0;
    // The size counts, not the sign: -30 on a scale of 120 fills a quarter of the track. Values
    // beyond the scale stop at the full width.
    return std::clamp(std::abs(value) / scale, 0.0, 1.0);
}

ReportBarListCard::ReportBarListCard(Options options)
{
    const qsizetype shown = std::min<qsizetype>(options.bars.size(), options.limit);
    // Covers an empty list as well as a limit of zero.
    if (shown == 0) {
        static_cast<Node&>(*this) =
            SectionCard{{.title = options.title, .icon = options.icon},
                        Label{tr("reportNoRows"), {.color = AppColors::mutedText}}.padding(0, 8)};
        return;
    }
    // Only the bars shown set the scale, so the largest of them fills its track: 80 and -40 give 1
    // and 0.5. If they are all zero, the scale stays zero and barFraction returns 0 for each.
    double scale = 0;
    for (qsizetype i = 0; i < shown; ++i)
        scale = std::max(scale, std::abs(options.bars[i].value));

    const auto bars = std::make_shared<BarRows>(options.bars.mid(0, shown), scale);
    const Group body = Column{ItemList{{.label = options.title,
                                        .count = [bars] { return bars->count(); },
                                        .describe = [bars](qsizetype i) { return bars->describe(i); },
                                        .heightOf = [bars](qsizetype i, int) { return bars->heightOf(i); },
                                        .paint = [bars](QPainter& painter, const QRectF& area,
                                                        qsizetype i) { bars->paint(painter, area, i); },
                                        .fitsContent = true}}
                                  .named("reportBars")}
                           .spacing(12);
    body.add(showingFirst(shown, options.bars.size()));
    static_cast<Node&>(*this) = SectionCard{{.title = options.title, .icon = options.icon}, body};
}

ReportPhoneIcon::ReportPhoneIcon(Icons icon, Prop<Color> color, Prop<Color> fill)
    : Node(IconTile{{.icon = icon, .size = 34_pd, .iconSize = 18_psp, .color = color, .fill = fill, .radius = 10_pd}})
{}

ReportPhoneHero::ReportPhoneHero(Options options)
{
    const Group card =
        Column{Row{ReportPhoneIcon{options.icon},
                   Label{options.label, {.size = 14_psp, .color = AppColors::secondaryText, .maxLines = 2}}.expanded()}
                   .spacing(10_pd),
               Label{options.value,
                     {.size = 26_psp,
                      .weight = 700,
                      .color = AppColors::iconColor,
                      .shrinkToFit = true,
                      .tabularFigures = true}},
               When{[hint = options.hint] { return !hint().isEmpty(); },
                    Label{options.hint, {.size = 12_psp, .color = AppColors::mutedText}}}}
            .spacing(8_pd);
    // The second figure comes with its own divider, icon and label; without a value none of them
    // is added.
    if (options.secondValue) {
        card.add(Divider{});
        card.add(Row{
            ReportPhoneIcon{options.secondIcon, AppColors::success, AppColors::successBg},
            Label{options.secondLabel, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 2}}.expanded(),
            Label{*options.secondValue,
                  {.size = 15_psp, .weight = 700, .color = AppColors::success, .tabularFigures = true}}}
                     .spacing(10_pd));
    }
    static_cast<Node&>(*this) = card.padding(16_pd).decorated(phoneCard());
}

ReportPhoneMetric::ReportPhoneMetric(Icons icon, Text label, Text value)
    : Node(Column{ReportPhoneIcon{icon}.alignSelf(Align::start),
                  Label{label, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 2}},
                  Label{value, {.size = 17_psp, .weight = 700, .shrinkToFit = true, .tabularFigures = true}}}
               .spacing(8_pd)
               .padding(14_pd)
               .decorated(phoneCard()))
{}

ReportPhoneMetricGrid::ReportPhoneMetricGrid(std::vector<Node> cards)
{
    const Group grid = Column{}.spacing(10_pd);
    for (std::size_t i = 0; i < cards.size(); i += 2) {
        // An odd card out is paired with a spacer and keeps half the width: three cards make one
        // full row and one with its second half empty.
        const Node second = i + 1 < cards.size() ? cards[i + 1] : Node{Spacer{}};
        // Stretching gives both cards of a row the height of the taller one, for instance when one
        // label takes two lines.
        grid.add(Row{cards[i].expanded(), second.expanded()}.spacing(10_pd).align(Align::stretch));
    }
    static_cast<Node&>(*this) = grid;
}

ReportPhoneSection::ReportPhoneSection(Icons icon, Text title, const Node& content)
    : Node(Column{
          Row{ReportPhoneIcon{icon}, Label{title, {.size = 15_psp, .weight = 700, .maxLines = 1}}.expanded()}.spacing(
              10_pd),
          Divider{}, content}
               .spacing(10_pd)
               .padding(14_pd)
               .decorated(phoneCard()))
{}

// The label takes the room the value leaves, so amounts in rows below each other end at the same
// edge, and figures of equal width keep their digits in line.
ReportPhoneKv::ReportPhoneKv(Text label, Text value, Prop<Color> valueColor)
    : Node(Row{Label{label, {.size = 13_psp, .color = AppColors::secondaryText}}.expanded(),
               Label{value, {.size = 14_psp, .weight = 700, .color = valueColor, .tabularFigures = true}}}
               .spacing(8_pd))
{}

} // namespace vantrel::reports
