/*
 * Small building blocks of the printer settings, put together from shared widgets: a titled card,
 * a count, an icon tile and a tinted background.
 */
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {

PrinterSection::PrinterSection(Options options, const Node& content)
    : Node(Column{Row{TintedIcon{options.icon, AppColors::accent, 36_r},
                      Label{options.title, {.role = TextRole::section, .maxLines = 1}}, CountPill{options.count}}
                      .spacing(10),
                  content}
               .spacing(14)
               .padding(16)
               .decorated(AppDecor::card()))
{}

// Text and visibility both call `count`, so the pill appears and disappears as the number changes.
CountPill::CountPill(Prop<int> count, Color color)
    : Node(Pill{[count] { return QString::number(count()); }, color, color.withAlpha(0.12)}
               .visible([count] { return count() > 0; })
               .named("count"))
{}

// The icon takes 52% of the tile: about 21.8 for a size of 42. The fill is worked out from `color`
// each time, so it follows a changing status.
TintedIcon::TintedIcon(Prop<Icons> icon, Prop<Color> color, Length size)
    : Node(IconTile{{.icon = std::move(icon), .size = size, .iconSize = size * 0.52, .color = color, .fill = [color] {
                         return color().withAlpha(0.11, 0.16);
                     }}})
{}

Decoration tintedBox(Color color)
{
    return {.fill = color.withAlpha(0.08, 0.12), .border = color.withAlpha(0.4), .radius = 12};
}

} // namespace vantrel::settings
