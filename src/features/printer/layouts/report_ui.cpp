/*
 * Builds the parts of printed reports, from the title pill down to the footer, out of the
 * primitives of `blocks`. Amounts go through `mono`, so that digits in rows below each other line
 * up. Optional parts are always constructed and then kept or dropped by `when`, so building them
 * must work for absent values as well.
 */
#include "features/printer/layouts/report_ui.h"

namespace vantrel::printer {

using namespace blocks;

PrintStyle ReportUi::mono(double size, int weight)
{
    return {.size = size, .weight = weight, .tabularFigures = true};
}

PrintBlock ReportUi::reportPill(const QString& text)
{
    // One block serves as the dot on both sides of the title.
    const PrintBlock dot = circle(8, 0, true);
    return centred(box(row({dot, padded(centredText(text, {21, 700}), {12}), dot}),
                       {.outline = 1.6, .radius = 26, .padding = {20, 7}}));
}

PrintBlock ReportUi::sectionRule(const QString& title)
{
    // The title takes the width it needs and the rule fills what is left of the line.
    return padded(row({text(title, {.size = 17, .letterSpacing = 1.4}), expanded(rule(1.6))}, {.spacing = 10}),
                  {0, 18, 6});
}

PrintBlock ReportUi::leaderRow(const QString& label, const QString& value, const LeaderRowOptions& options)
{
    // Built even when there is no sign, hence the `value_or`: reading the empty optional directly
    // would be undefined. The minimum width makes labels start at the same place after signs of
    // different widths.
    const PrintBlock sign = box(text(options.sign.value_or(QString{}), mono(22)), {.minWidth = 22});
    const PrintBlock labelText = text(label, {22, options.boldLabel ? 700 : 500});
    const PrintBlock leader = when(options.leader, padded(dottedLeader(), {0, 0, 7}));
    const PrintBlock valueText = text(value, mono(22, options.boldValue ? 700 : 600));
    // Without a sign its column goes too and the label moves to the edge; a sign that is set but
    // empty still keeps the 22 free. Top alignment holds the sign beside the first line of a label
    // that wraps.
    const PrintBlock signedLabel = row({when(options.sign.has_value(), sign), labelText}, {.align = RowAlign::top});
    // The expanded slot stays even when the leader is switched off, because it is what pushes the
    // value to the far edge. Bottom alignment puts the value beside the last line of a wrapped
    // label.
    return padded(row({signedLabel, expanded(leader), valueText}, {.spacing = 8, .align = RowAlign::bottom}), {0, 3});
}

PrintBlock ReportUi::tile(const QString& label, const QString& value, const ReportTileOptions& options)
{
    // `valueSize` counts in both cases; `valueMono` only decides between `mono`, with its weight
    // of 700, and the base style. The defaults give `mono(34)`.
    const PrintStyle style = options.valueMono ? mono(options.valueSize) : PrintStyle{.size = options.valueSize};
    const PrintTextOptions oneLine{.align = PrintAlign::center, .maxLines = 1};
    return box(column({centredText(label, {16, 600}), freeText(value, style, oneLine)}, {.spacing = 2}),
               {.outline = 1.6, .radius = 14, .padding = {8, 10}});
}

PrintBlock ReportUi::heroBox(const QString& unit, const QString& label, const QString& value)
{
    // Value and unit are runs of one text, so they are centred together and not each on its own.
    return box(column({
                   centredText(label, {.size = 17, .weight = 600, .letterSpacing = 1.6}),
                   richText({{value, mono(44)}, {" " + unit, {18.48, 500}}}, {.align = PrintAlign::center}),
               }),
               {.outline = 1.6, .radius = 18, .padding = {14, 14, 8}});
}

PrintBlock ReportUi::resultBox(const QString& value, const QString& label, const QString& note, const QString& warning)
{
    const PrintBlock figure = text(value, mono(34), {.align = PrintAlign::center, .scaleDown = true});
    // The outer box has no padding, so that the rules above note and warning reach the frame; each
    // part brings its own margins instead.
    return box(
        column({
            padded(column({centredText(label, {26, 700}), figure}, {.spacing = 2}), {14, 14, 10}),
            when(!note.isEmpty(), column({rule(1.2), padded(centredText(note, {18, 500}), {14, 10})})),
            when(!warning.isEmpty(), column({rule(1.6), padded(centredText("! " + warning, {20, 700}), {14, 10})})),
        }),
        {.outline = 2.2, .radius = 14});
}

PrintBlock ReportUi::reportFooter(bool isArabic, const QString& printedAt, const QString& reference)
{
    // Left to right keeps "REF" in front of the reference on an Arabic page.
    const PrintBlock referenceText =
        text("REF · " + reference, mono(19, 600), {.align = PrintAlign::center, .direction = Qt::LeftToRight});
    return column(
        {
            dashedRule(),
            centredText(isArabic ? "— نهاية التقرير · END OF REPORT —" : "— END OF REPORT —",
                        {.size = 17, .letterSpacing = 2.2}),
            centred(box(referenceText, {.outline = 1.6, .radius = 10, .padding = {16, 6}})),
            centredText((isArabic ? "طُبِع " : "Printed ") + printedAt, mono(17, 500)),
        },
        {.spacing = 12});
}

} // namespace vantrel::printer
