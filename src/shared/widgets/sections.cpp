/*
 * Assembles recurring screen blocks from kit nodes: titled cards, rows, empty states, badges,
 * amounts and notices. Each constructor builds its tree once and gives it to the Node base, so the
 * types keep no state of their own. What may change later goes in as a Prop, a Text or a closure;
 * a plain value, such as the icon of InfoRow, is settled at construction.
 */
#include "shared/widgets/sections.h"

#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/widgets/texts.h"

namespace vantrel {
namespace {

Decoration sectionSurface()
{
    Decoration surface = AppDecor::card();
    surface.shadow = {.color = AppColors::black.withAlpha(0.04), .blur = 10_r, .offsetY = 3_h};
    return surface;
}

// Holds its own copy of the text and calls it at each evaluation, so the answer follows a text
// that turns empty later.
Prop<bool> hasText(const Text& text)
{
    return [text] { return !text().isEmpty(); };
}

Node buildBadge(const StatusBadge::Options& o)
{
    // Icon and dot share this one test, so they never show together, whatever showDot says. It is
    // a closure because the icon is a Prop and may change after the badge is built.
    const auto hasIcon = [icon = o.icon] { return icon() != Icons::none; };
    const Node dot = Box{{.fill = o.color, .radius = fullyRounded}}.size(6).padding({.end = 2});
    // The icon is 2 px larger than the font: a size that resolves to 12 px gives a 14 px icon.
    return Row{Icon{o.icon, [size = o.fontSize] { return size.px() + 2; }, o.color}.visible(hasIcon),
               dot.visible([hasIcon, wanted = o.showDot] { return wanted && !hasIcon(); }),
               Label{o.label, {.size = o.fontSize, .weight = 600, .color = o.color, .maxLines = 1}}}
        .spacing(4)
        .padding(10_w, 4)
        .decorated({.fill = [color = o.color] { return color().withAlpha(0.12); }, .radius = fullyRounded});
}

} // namespace

// The tile grows with the scaled text size: when 20_sp comes to 20 px, it is 36. The expanded
// title takes the spare width and so pushes the trailing node to the end.
SectionCard::SectionCard(Options options, const Node& child)
    : Node(Column{Row{IconTile{{.icon = options.icon, .size = [] { return (20_sp).px() + 16; }}},
                      Label{options.title, {.role = TextRole::section, .maxLines = 1}}.expanded(), options.trailing}
                      .spacing(10_w),
                  Gap{14_h}, Divider{}, Gap{6_h}, child}
               .padding(18_r)
               .decorated(sectionSurface()))
{}

InfoRow::InfoRow(Text label, Text value, Icons icon, Prop<Color> valueColor)
    : Node(Row{Row{icon == Icons::none ? Node{} : Icon{icon, 16_sp, AppColors::labelColor}.padding({.top = 2_h}),
                   Label{std::move(label), {.color = AppColors::labelColor}}}
                   .spacing(8)
                   .align(Align::start),
               Label{std::move(value), {.weight = 600, .color = std::move(valueColor), .align = Align::end}}}
               .spacing(12)
               .align(Align::start)
               .justify(Align::spaceBetween)
               .padding(0, 5_h))
{}

// The message is hidden by a live test, but the action is checked once, here; without one, its gap
// is dropped as well.
EmptyState::EmptyState(Options options)
    : Node(Column{IconTile{{.icon = options.icon,
                            .size = 88_r,
                            .iconSize = 48_sp,
                            .color = AppColors::labelColor,
                            .fill = AppColors::subtleBg,
                            .radius = fullyRounded}},
                  Gap{16}, Label{options.title, {.size = 16_sp, .weight = 600, .align = Align::center}},
                  Label{options.message, {.size = 13_sp, .color = AppColors::labelColor, .align = Align::center}}
                      .padding({.top = 6_h})
                      .visible(hasText(options.message)),
                  options.action ? Gap{16} : Node{}, options.action}
               .align(Align::center)
               .justify(Align::center)
               .padding(24))
{}

SettingsEmptyState::SettingsEmptyState(Icons icon, Text text)
    : Node(Column{IconTile{{.icon = icon,
                            .size = 56_r,
                            .iconSize = 28_sp,
                            .color = AppColors::mutedText,
                            .fill = AppColors::scaffoldBg,
                            .radius = fullyRounded}},
                  Label{std::move(text), {.weight = 500, .color = AppColors::secondaryText, .align = Align::center}}}
               .spacing(12)
               .justify(Align::center)
               .padding(0, 24))
{}

AppLoading::AppLoading(Length size, Length strokeWidth)
    : Node(Center{Spinner{size, AppColors::primary, strokeWidth}}.named("loading"))
{}

StatusBadge::StatusBadge(Options options) : Node(buildBadge(options)) {}

Pill::Pill(Text text, Prop<Color> color, Prop<Color> fill, Length fontSize)
    : Node(Label{std::move(text),
                 {.size = fontSize, .weight = 700, .color = std::move(color), .align = Align::center, .maxLines = 1}}
               .padding(10_w, 3_h)
               .decorated({.fill = std::move(fill), .radius = fullyRounded}))
{}

AmountLabel::AmountLabel(Prop<double> amount, TextStyle style)
{
    // These two override whatever the caller's style says, and must be set before the label is
    // built from it.
    style.ltr = true;
    style.shrinkToFit = true;
    // The amount is read inside the closure; calling money(amount()) outside it would freeze the
    // first figure.
    Node::operator=(Label{[amount = std::move(amount)] { return money(amount()); }, style});
}

// An empty message hides the whole row, the trailing node included.
NoticeBox::NoticeBox(Options options)
    : Node(Row{Icon{options.icon, 18_sp, options.color}.alignSelf(Align::start),
               Label{options.message, {.size = 13_sp, .weight = 500, .color = options.color}}.expanded(),
               options.trailing}
               .spacing(8)
               .padding(12, 10)
               .decorated({.fill = options.fill,
                           .border = [color = options.color] { return color().withAlpha(0.25); },
                           .radius = 12})
               .visible(hasText(options.message)))
{}

} // namespace vantrel
