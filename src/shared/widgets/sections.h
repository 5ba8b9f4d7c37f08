#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"
#include "shared/kit/text_layout.h"

namespace vantrel {

struct SectionCard : Node {
    struct Options {
        Text title;
        Prop<Icons> icon;
        Node trailing;
    };
    SectionCard(Options options, const Node& child);
};

/// A label at the start and its value at the end.
struct InfoRow : Node {
    InfoRow(Text label, Text value, Icons icon = Icons::none, Prop<Color> valueColor = AppColors::titleColor);
};

struct EmptyState : Node {
    struct Options {
        Prop<Icons> icon;
        Text title;
        Text message;
        Node action;
    };
    explicit EmptyState(Options options);
};

struct SettingsEmptyState : Node {
    SettingsEmptyState(Icons icon, Text text);
};

/// A centred spinner.
struct AppLoading : Node {
    explicit AppLoading(Length size = 28, Length strokeWidth = 3);
};

/// A coloured pill for a state.
struct StatusBadge : Node {
    struct Options {
        Text label;
        Prop<Color> color;
        Prop<Icons> icon = Icons::none;
        Length fontSize = 12_sp;
        /// Only without an icon.
        bool showDot = false;
    };
    explicit StatusBadge(Options options);
};

/// A short text on a tinted, fully rounded ground.
struct Pill : Node {
    Pill(Text text, Prop<Color> color, Prop<Color> fill, Length fontSize = 12_sp);
};

/// An amount with the currency's symbol, on one line and left to right also in Arabic.
struct AmountLabel : Node {
    explicit AmountLabel(Prop<double> amount, TextStyle style = {.weight = 700});
};

/// A tinted box with an icon and a message: an error, a warning, a hint. Hidden while the message is empty.
struct NoticeBox : Node {
    struct Options {
        Text message;
        Prop<Icons> icon = Icons::errorOutline;
        Prop<Color> color = AppColors::danger;
        Prop<Color> fill = AppColors::dangerBg;
        Node trailing;
    };
    explicit NoticeBox(Options options);
};

} // namespace vantrel
