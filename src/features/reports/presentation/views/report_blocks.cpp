#include "features/reports/presentation/views/report_blocks.h"

#include "core/theme/look.h"
#include "shared/ui.h"

#include "shared/kit/kit_layout.h"

#include <QTextLayout>

#include <map>

#include <algorithm>
#include <cmath>

namespace vantrel::reports {
namespace {

Decoration phoneCard()
{
    return {.fill = AppColors::cardColor,
            .border = AppColors::borderColor,
            .radius = 16_pd,
            .shadow = AppColors::cardShadow};
}

constexpr int cellGap = 8;
constexpr int rowPadding = 6;

/// The body of a table, painted in one widget: a long table costs no widget per cell. Each cell takes at most two
/// lines, the first twice as wide as the others and at the start, the others at the end.
class TableRows : public Styled<QWidget>, public Measurable {
public:
    explicit TableRows(QList<QStringList> rows) : rows_(std::move(rows))
    {
        QStringList read;
        for (const QStringList& row : std::as_const(rows_))
            read.append(row.join(", "));
        setAccessibleDescription(read.join("\n"));
    }

    int naturalWidth() const override { return 0; }
    int narrowestWidth() const override { return 0; }

    int heightAt(int width) const override
    {
        const Look::Scope scope{look_};
        measure(width);
        return total_;
    }

private:
    struct Placed {
        QRect area;
        bool start = false;
    };

    static TextStyle style() { return {.size = 13_sp, .color = AppColors::titleColor}; }

    std::vector<Placed> columnsAt(int width, qsizetype count) const
    {
        const int parts = static_cast<int>(count) + 1;
        const int free = std::max(0, width - cellGap * static_cast<int>(count - 1));
        std::vector<Placed> columns;
        int x = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const int w = free * (i == 0 ? 2 : 1) / parts;
            const int left = look_.direction() == Qt::RightToLeft ? width - x - w : x;
            columns.push_back({QRect{left, 0, w, 0}, i == 0});
            x += w + cellGap;
        }
        return columns;
    }

    /// The lines of a cell within `width`: one, or two with the second cut by an ellipsis.
    static QStringList linesOf(const QString& text, const QFont& font, int width)
    {
        const QFontMetrics metrics{font};
        if (metrics.horizontalAdvance(text) <= width)
            return {text};
        QTextLayout layout{text, font};
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        const int split = first.textLength();
        if (split <= 0 || split >= text.size())
            return {metrics.elidedText(text, Qt::ElideRight, width)};
        return {text.left(split).trimmed(), metrics.elidedText(text.mid(split).trimmed(), Qt::ElideRight, width)};
    }

    /// Each cell's width on one line, for the current font; a cell wider than its column takes two lines.
    void measureCells() const
    {
        const QFont font = style().font();
        // The scale of the window changes the font, not only the width.
        if (font == measuredFont_ && !advances_.empty())
            return;
        measuredFont_ = font;
        heights_.clear();
        const QFontMetrics metrics{font};
        line_ = metrics.lineSpacing();
        advances_.clear();
        for (const QStringList& row : std::as_const(rows_)) {
            std::vector<int> cells;
            for (const QString& cell : row)
                cells.push_back(metrics.horizontalAdvance(cell));
            advances_.push_back(std::move(cells));
        }
    }

    /// The rows' heights at a width; a layout asks for several.
    const std::vector<int>& rowHeights(int width) const
    {
        measureCells();
        if (const auto kept = heights_.find(width); kept != heights_.end())
            return kept->second;
        if (heights_.size() > 32) // A window being resized asks at every width.
            heights_.clear();
        std::vector<int> heights;
        for (qsizetype r = 0; r < rows_.size(); ++r) {
            const auto columns = columnsAt(width, rows_[r].size());
            int lines = 1;
            for (qsizetype i = 0; i < rows_[r].size(); ++i)
                lines = std::max(lines, advances_[r][i] > columns[i].area.width() ? 2 : 1);
            heights.push_back(lines * line_ + 2 * rowPadding);
        }
        return heights_.emplace(width, std::move(heights)).first->second;
    }

    void measure(int width) const
    {
        const std::vector<int>& heights = rowHeights(width);
        total_ = 0;
        for (const int height : heights)
            total_ += height;
    }

    void paintEvent(QPaintEvent* event) override
    {
        tracked([&] {
            const std::vector<int>& heights = rowHeights(width());
            QPainter painter{this};
            const TextStyle text = style();
            const QFont font = text.font();
            painter.setFont(font);
            painter.setPen(text.color().resolve());
            const int line = QFontMetrics{font}.lineSpacing();
            int y = 0;
            for (qsizetype r = 0; r < rows_.size(); ++r) {
                const int height = heights[r];
                if (y + height >= event->rect().top() && y <= event->rect().bottom()) {
                    const QStringList& row = rows_[r];
                    const auto columns = columnsAt(width(), row.size());
                    for (qsizetype i = 0; i < row.size(); ++i) {
                        const QRect& column = columns[i].area;
                        const bool rtl = look_.direction() == Qt::RightToLeft;
                        const Qt::Alignment side = columns[i].start == rtl ? Qt::AlignRight : Qt::AlignLeft;
                        int lineTop = y + rowPadding;
                        const QStringList pieces = advances_[r][i] <= column.width()
                                                       ? QStringList{row[i]}
                                                       : linesOf(row[i], font, column.width());
                        for (const QString& piece : pieces) {
                            painter.drawText(QRect{column.left(), lineTop, column.width(), line},
                                             side | Qt::AlignVCenter, piece);
                            lineTop += line;
                        }
                    }
                }
                y += height;
            }
        });
    }

    QList<QStringList> rows_;
    Look& look_ = Look::current();
    mutable QFont measuredFont_;
    mutable int line_ = 0;
    mutable std::vector<std::vector<int>> advances_;
    mutable std::map<int, std::vector<int>> heights_;
    mutable int total_ = 0;
};

} // namespace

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
                      Label{options.hint, {.size = 11_sp, .color = AppColors::mutedText}}}}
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
        row.add(Label{cells[i], style}.expanded(i == 0 ? 2 : 1));
    }
    static_cast<Node&>(*this) = row.padding(0, header ? 4 : 6);
}

Node showingFirst(qsizetype shown, qsizetype total)
{
    if (shown >= total)
        return {};
    return Label{tr("reportShowingFirst") + " " + QString::number(shown) + " / " + QString::number(total),
                 {.size = 12_sp, .color = AppColors::mutedText}}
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
    QStringList header;
    for (const Text& column : options.columns)
        header.append(column);
    const qsizetype shown = std::min<qsizetype>(options.rows.size(), reportTableLimit);
    const Group body = Column{ReportTableRow{header, true}, Divider{},
                              Node{new TableRows{options.rows.mid(0, shown)}}.named("reportTableRows")};
    body.add(showingFirst(shown, options.rows.size()));
    static_cast<Node&>(*this) = SectionCard{{.title = options.title, .icon = options.icon}, body};
}

double barFraction(double value, double scale)
{
    if (!(scale > 0))
        return 0;
    return std::clamp(std::abs(value) / scale, 0.0, 1.0);
}

ReportBarListCard::ReportBarListCard(Options options)
{
    const qsizetype shown = std::min<qsizetype>(options.bars.size(), options.limit);
    if (shown == 0) {
        static_cast<Node&>(*this) =
            SectionCard{{.title = options.title, .icon = options.icon},
                        Label{tr("reportNoRows"), {.color = AppColors::mutedText}}.padding(0, 8)};
        return;
    }
    double scale = 0;
    for (qsizetype i = 0; i < shown; ++i)
        scale = std::max(scale, std::abs(options.bars[i].value));

    const Group body = Column{}.spacing(12);
    for (qsizetype i = 0; i < shown; ++i) {
        const ReportBar& bar = options.bars[i];
        const double fraction = barFraction(bar.value, scale);
        const Node track = Canvas{[fraction](QPainter& painter, const QRectF& area) {
                               const double radius = area.height() / 2;
                               painter.setPen(Qt::NoPen);
                               painter.setBrush(AppColors::subtleBg.resolve());
                               painter.drawRoundedRect(area, radius, radius);
                               if (fraction <= 0)
                                   return;
                               QRectF filled = area;
                               filled.setWidth(area.width() * fraction);
                               if (Look::current().direction() == Qt::RightToLeft)
                                   filled.moveRight(area.right());
                               painter.setBrush(AppColors::iconColor.resolve());
                               painter.drawRoundedRect(filled, radius, radius);
                           }}.height(8);
        body.add(Column{Row{Label{bar.label, {.size = 13_sp, .maxLines = 1}}.expanded(),
                            Label{bar.valueText, {.size = 13_sp, .weight = 700, .ltr = true}}}
                            .spacing(8),
                        track}
                     .spacing(6)
                     .named("reportBar_" + QString::number(i)));
    }
    body.add(showingFirst(shown, options.bars.size()));
    static_cast<Node&>(*this) = SectionCard{{.title = options.title, .icon = options.icon}, body};
}

ReportPhoneIcon::ReportPhoneIcon(Icons icon, Prop<Color> color, Prop<Color> fill)
    : Node(IconTile{{.icon = icon, .size = 34_pd, .iconSize = 18_psp, .color = color, .fill = fill, .radius = 10_pd}})
{}

ReportPhoneHero::ReportPhoneHero(Options options)
{
    const Group card =
        Column{
            Row{ReportPhoneIcon{options.icon},
                Label{options.label, {.size = 14_psp, .color = AppColors::secondaryText, .maxLines = 2}}.expanded()}
                .spacing(10_pd),
            Label{options.value, {.size = 26_psp, .weight = 700, .color = AppColors::iconColor, .shrinkToFit = true}},
            When{[hint = options.hint] { return !hint().isEmpty(); },
                 Label{options.hint, {.size = 12_psp, .color = AppColors::mutedText}}}}
            .spacing(8_pd);
    if (options.secondValue) {
        card.add(Divider{});
        card.add(Row{
            ReportPhoneIcon{options.secondIcon, AppColors::success, AppColors::successBg},
            Label{options.secondLabel, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 2}}.expanded(),
            Label{*options.secondValue, {.size = 15_psp, .weight = 700, .color = AppColors::success}}}
                     .spacing(10_pd));
    }
    static_cast<Node&>(*this) = card.padding(16_pd).decorated(phoneCard());
}

ReportPhoneMetric::ReportPhoneMetric(Icons icon, Text label, Text value)
    : Node(Column{ReportPhoneIcon{icon}.alignSelf(Align::start),
                  Label{label, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 2}},
                  Label{value, {.size = 17_psp, .weight = 700, .shrinkToFit = true}}}
               .spacing(8_pd)
               .padding(14_pd)
               .decorated(phoneCard()))
{}

ReportPhoneMetricGrid::ReportPhoneMetricGrid(std::vector<Node> cards)
{
    const Group grid = Column{}.spacing(10_pd);
    for (std::size_t i = 0; i < cards.size(); i += 2) {
        const Node second = i + 1 < cards.size() ? cards[i + 1] : Node{Spacer{}};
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

ReportPhoneKv::ReportPhoneKv(Text label, Text value, Prop<Color> valueColor)
    : Node(Row{Label{label, {.size = 13_psp, .color = AppColors::secondaryText}}.expanded(),
               Label{value, {.size = 14_psp, .weight = 700, .color = valueColor}}}
               .spacing(8_pd))
{}

} // namespace vantrel::reports
