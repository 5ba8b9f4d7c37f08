#pragma once

#include "shared/ui.h"

namespace vantrel::settings {

/// An on/off setting, as both layouts show it.
struct ToggleSetting {
    /// The object name of its switch.
    QString name;
    Icons icon;
    Text title;
    Text subtitle;
    /// For screen readers; the title when absent.
    std::optional<Text> switchLabel;
    Prop<bool> value;
    std::function<void(bool)> onChanged;
};

struct SettingsHeading : Node {
    struct Options {
        Icons icon;
        Text title;
        Text subtitle;
        Node trailing;
    };
    explicit SettingsHeading(Options options);
};

struct SettingsSection : Node {
    SettingsSection(SettingsHeading::Options heading, const Node& content);
};

/// A card of rows with a divider between neighbours.
struct SettingsGroup : Node {
    explicit SettingsGroup(const std::vector<Node>& rows);
};

struct SettingsSwitch : Node {
    explicit SettingsSwitch(const ToggleSetting& setting);
};

/// Only its switch reacts to a tap.
struct SettingsToggleRow : Node {
    explicit SettingsToggleRow(const ToggleSetting& setting);
};

struct SettingsSubheading : Node {
    explicit SettingsSubheading(Text text);
};

/// Buttons of one width and one height.
struct SettingsModeRow : Node {
    SettingsModeRow(std::initializer_list<Node> buttons);
};

struct SettingsModeButton : Node {
    struct Options {
        Text label;
        Icons icon;
        Prop<bool> selected;
        /// Also called while it is selected.
        Callback onTap;
    };
    explicit SettingsModeButton(Options options);
};

struct SettingsQuickTile : Node {
    struct Options {
        Icons icon;
        Text title;
        Text subtitle;
        /// Shows the subtitle as a status, behind a dot.
        std::optional<Prop<Color>> statusColor;
        Callback onTap;
    };
    explicit SettingsQuickTile(Options options);
};

/// A dot and one bold line in the same colour.
struct StatusLine : Node {
    StatusLine(Text text, const Prop<Color>& color, Length fontSize);
};

/// The fill and border of a choice, which turn to the accent while it is selected.
Decoration choiceSurface(const Prop<bool>& selected, Length radius);

} // namespace vantrel::settings
