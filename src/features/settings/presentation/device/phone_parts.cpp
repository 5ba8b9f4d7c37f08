/*
 * Supplies the building blocks of the phone settings pages: captions, cards, the scrolling list
 * and two kinds of rows. Both rows share the icon tile, the sizes and the paddings, so they line
 * up within one group; PhoneRow ends in a chevron, PhoneSwitchRow in a switch. Texts and colors
 * are passed on as functions, which lets a row follow its state without being rebuilt.
 */
#include "features/settings/presentation/device/phone_parts.h"

namespace vantrel::settings {
namespace {

// Icon and background test the same prop, so they change together. Switch rows pass a constant
// false and keep the accent colors.
Node iconTile(Icons icon, const Prop<bool>& danger)
{
    return IconTile{{.icon = icon,
                     .size = 36_pd,
                     .iconSize = 19_psp,
                     .color = [danger] { return danger() ? AppColors::danger : AppColors::accent; },
                     .fill = [danger] { return danger() ? AppColors::dangerBg : AppColors::accentBg; },
                     .radius = 10_pd}};
}

// An empty subtitle hides its label, leaving the title alone. The column expands and so pushes
// what follows it to the end of the row.
Node titles(const Text& title, const Text& subtitle)
{
    return Column{Label{title, {.size = 14.5_psp, .weight = 700}},
                  Label{subtitle, {.size = 12_psp, .color = AppColors::mutedText}}.visible(
                      [subtitle] { return !subtitle().isEmpty(); })}
        .expanded();
}

Node tappableRow(const Group& content, Callback onTap)
{
    // Rounded like its card, so that the feedback stays inside the card's corners.
    return Tappable{{.decoration = {.radius = 16}, .onTap = std::move(onTap)},
                    content.spacing(12_pd).padding(14_pd, 10_pd)}
        .minHeight(60_pd);
}

} // namespace

// The space below is fixed at 8_pd, less than the default 20_pd above, so a caption stands closer
// to the group it heads than to the one before.
PhoneCaption::PhoneCaption(Text text, Length spaceAbove)
    : Node(Label{std::move(text), {.size = 12.5_psp, .weight = 700, .color = AppColors::mutedText}}.padding(
          {4_pd, spaceAbove, 4_pd, 8_pd}))
{}

PhoneCard::PhoneCard(const Node& content) : Node(Column{content}.padding(14_pd).decorated(AppDecor::card())) {}

PhoneRow::PhoneRow(Options options)
{
    constexpr Length valueSize = 13_psp;
    // A value color turns the value into a status line; without one it is muted text held to a
    // single line.
    const Node value = options.valueColor
                           ? Node{StatusLine{options.value, *options.valueColor, valueSize}}
                           : Label{options.value, {.size = valueSize, .color = AppColors::mutedText, .maxLines = 1}};
    // The base starts as an empty node and is replaced here, since the value has to be chosen
    // first. Rows without a value text show just the chevron at their end.
    Node::operator=(tappableRow(Row{iconTile(options.icon, options.danger), titles(options.title, options.subtitle),
                                    value.visible([text = options.value] { return !text().isEmpty(); }).named("value"),
                                    Icon{Icons::chevronRight, 20_psp, AppColors::placeholder}},
                                options.onTap));
}

PhoneSwitchRow::PhoneSwitchRow(const ToggleSetting& setting)
{
    // The whole row is the switch, for readers and keys too: one control, read once, with its state. The switch drawn
    // in it still takes a tap of its own.
    const Node drawn = SettingsSwitch{setting}.unannounced();
    // Keeps the keyboard from stopping twice in one row, first on the row and then on its switch.
    drawn.widget()->setFocusPolicy(Qt::NoFocus);
    // Not announced, because the row's own label already carries the title or the switch label
    // that replaces it.
    const Node title = Label{setting.title, {.size = 14.5_psp, .weight = 700}}.unannounced();
    const Text subtitle = setting.subtitle;
    const Node texts = Column{
        title, Label{subtitle, {.size = 12_psp, .color = AppColors::mutedText}}.visible([subtitle] {
            return !subtitle().isEmpty();
        })}.expanded();
    // The handler copies the setting, as the parameter is a reference that ends with the
    // constructor. It asks for the value on the tap and passes on the opposite: a setting that is
    // on gets onChanged(false). The row does not store a state itself.
    Node::operator=(Tappable{{.label = setting.switchLabel.value_or(setting.title),
                              .selected = setting.value,
                              .decoration = {.radius = 16},
                              .onTap = [setting] { setting.onChanged(!setting.value()); },
                              .role = Tappable::Role::toggleSwitch},
                             Row{iconTile(setting.icon, false), texts, drawn}.spacing(12_pd).padding(14_pd, 10_pd)}
                        .minHeight(60_pd)
                        .named(setting.name + "Row"));
}

PhoneList::PhoneList(const Group& content) : Node(Scroll{content.padding(16_pd)}) {}

} // namespace vantrel::settings
