/*
 * Supplies the pieces that settings pages are put together from: headings, cards, switches, choice
 * buttons and tiles. The larger ones are built from the smaller, so a toggle row is a heading that
 * carries a switch. Values come in as properties and changes go out through callbacks; nothing
 * here stores a setting.
 */
#include "features/settings/presentation/building_blocks.h"

#include "shared/widgets/app_switch.h"

namespace vantrel::settings {

SettingsHeading::SettingsHeading(Options options)
    : Node(Row{IconTile{{.icon = options.icon, .fill = AppColors::accentBg}},
               TitledText{options.title, options.subtitle}.expanded(), options.trailing}
               .spacing(12))
{}

SettingsSection::SettingsSection(SettingsHeading::Options heading, const Node& content)
    : Node(Column{SettingsHeading{std::move(heading)}, content}.spacing(16).padding(18).decorated(AppDecor::card()))
{}

// Puts a divider before each row but the first, so three rows get two. The first is told by its
// address, which is why the loop goes by reference. An empty list gives an empty card.
SettingsGroup::SettingsGroup(const std::vector<Node>& rows)
{
    const Column column;
    for (const Node& row : rows) {
        if (&row != &rows.front())
            column.add(Divider{});
        column.add(row);
    }
    Node::operator=(column.decorated(AppDecor::card()));
}

// The label falls back to the title, so the switch has a spoken name even when a setting brings
// none of its own.
SettingsSwitch::SettingsSwitch(const ToggleSetting& setting)
    : Node(AppSwitch{{.label = setting.switchLabel.value_or(setting.title),
                      .value = setting.value,
                      .onChanged = setting.onChanged}}
               .named(setting.name))
{}

SettingsToggleRow::SettingsToggleRow(const ToggleSetting& setting)
    : Node(SettingsHeading{{setting.icon, setting.title, setting.subtitle, SettingsSwitch{setting}}}.padding(18, 14))
{}

SettingsSubheading::SettingsSubheading(Text text) : Node(Label{std::move(text), {.weight = 600}}) {}

SettingsModeRow::SettingsModeRow(std::initializer_list<Node> buttons)
{
    // As many columns as buttons, so they all stand in one row.
    const Grid row{static_cast<int>(buttons.size())};
    for (const Node& button : buttons)
        row.add(button);
    Node::operator=(row.spacing(10));
}

SettingsModeButton::SettingsModeButton(Options options)
{
    // Holds its own copy of `selected`, since the colour is asked for long after the constructor
    // has returned. Icon and label share it and change together.
    const auto ink = [selected = options.selected] {
        return selected() ? AppColors::accent : AppColors::secondaryText;
    };
    const Row content{Icon{options.icon, 18_sp, ink},
                      Label{options.label, {.weight = 600, .color = ink, .align = Align::center, .maxLines = 2}}};
    Node::operator=(Tappable{
        {.selected = options.selected, .decoration = choiceSurface(options.selected, 12), .onTap = options.onTap},
        content.spacing(8).justify(Align::center).padding(10, 8)}
                        .minHeight(44));
}

// Whether the subtitle is a status or plain text is decided once, here; the status colour itself
// may still change later. A status has one line, plain text up to two.
SettingsQuickTile::SettingsQuickTile(Options options)
{
    constexpr Length subtitleSize = 12_sp;
    const TextStyle plain{.size = subtitleSize, .color = AppColors::mutedText, .align = Align::center, .maxLines = 2};
    const Column content{
        IconTile{{.icon = options.icon,
                  .size = 44_r,
                  .iconSize = 22_sp,
                  .fill = AppColors::accentBg,
                  .radius = fullyRounded}},
        Gap{8},
        Label{options.title, {.weight = 700, .align = Align::center, .maxLines = 1}},
        options.statusColor ? Node{StatusLine{options.subtitle, *options.statusColor, subtitleSize}}
                            : Label{options.subtitle, plain},
    };
    Node::operator=(Tappable{{.decoration = AppDecor::inset(), .onTap = options.onTap},
                             content.align(Align::center).justify(Align::center).padding(10, 12)}
                        .minHeight(120));
}

StatusLine::StatusLine(Text text, const Prop<Color>& color, Length fontSize)
    : Node(Row{Box{{.fill = color, .radius = fullyRounded}}.size(7),
               Label{std::move(text), {.size = fontSize, .weight = 700, .color = color, .maxLines = 1}}}
               .spacing(6))
{}

// Fill and border fade over the same 200 ms, so they arrive together. The selected state is passed
// on as a property and not read here, which lets the surface follow it.
Decoration choiceSurface(const Prop<bool>& selected, Length radius)
{
    constexpr int fadeMs = 200;
    return {.fill = Motion::blend(selected, AppColors::cardColor, AppColors::accentBg, fadeMs),
            .border = Motion::blend(selected, AppColors::inputBorder, AppColors::accent, fadeMs),
            .radius = radius};
}

} // namespace vantrel::settings
