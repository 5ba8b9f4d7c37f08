#pragma once

#include "features/settings/presentation/building_blocks.h"

namespace vantrel::settings {

struct PhoneCaption : Node {
    explicit PhoneCaption(Text text, Length spaceAbove = 20_pd);
};

struct PhoneCard : Node {
    explicit PhoneCard(const Node& content);
};

/// A row that leads somewhere.
struct PhoneRow : Node {
    struct Options {
        Icons icon;
        Text title;
        Text subtitle;
        Text value;
        /// Shows the value as a status, behind a dot.
        std::optional<Prop<Color>> valueColor;
        Prop<bool> danger;
        Callback onTap;
    };
    explicit PhoneRow(Options options);
};

/// A tap anywhere on it works its switch.
struct PhoneSwitchRow : Node {
    explicit PhoneSwitchRow(const ToggleSetting& setting);
};

/// The scrolling list of a phone page.
struct PhoneList : Node {
    explicit PhoneList(const Group& content);
};

} // namespace vantrel::settings
