#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"
#include "shared/kit/tappable.h"
#include "shared/kit/text_layout.h"

#include <functional>
#include <optional>

namespace vantrel {

/// The text button of forms, dialogs and cards.
struct AppButton : Node {
    struct Options {
        Text label;
        Prop<Icons> icon = Icons::none;
        Prop<bool> enabled = true;
        /// A spinner in place of the label; presses are ignored.
        Prop<bool> isLoading = false;
        /// In a column. Otherwise it is as wide as its label and centred, unless given `alignSelf`.
        bool fullWidth = true;
        Prop<Length> height = 48_h;
        /// The fill, or the outline.
        Prop<Color> backgroundColor = AppColors::primary;
        /// Unless given, what reads best on the fill, or the outline's colour.
        std::optional<Prop<Color>> foregroundColor;
        Prop<Length> borderRadius = 12;
        bool isOutlined = false;
        Prop<Length> fontSize = 15_sp;
        Callback onPressed;
        /// For screen readers in place of the label, for a button repeated on many cards or rows: what it acts on,
        /// as `actingOn` says it.
        std::optional<Text> accessibleName;
    };
    explicit AppButton(Options options);
};

/// A button that is only its label.
struct AppTextButton : Node {
    struct Options {
        Text label;
        Prop<Icons> icon = Icons::none;
        Prop<bool> enabled = true;
        Prop<Color> color = AppColors::accent;
        Prop<Length> fontSize = 14_sp;
        Prop<Length> height = 40_h;
        Callback onPressed;
        /// For screen readers in place of the label, for a button repeated on many cards or rows: what it acts on,
        /// as `actingOn` says it.
        std::optional<Text> accessibleName;
    };
    explicit AppTextButton(Options options);
};

/// A selectable pill for filters and tabs.
struct AppChoicePill : Node {
    struct Options {
        Text label;
        Prop<bool> selected = false;
        Prop<Icons> icon = Icons::none;
        Prop<Length> height = 40_r;
        Prop<bool> enabled = true;
        Callback onTap;
        /// A check box for one of several that may all be on, such as the sections a printer takes.
        Tappable::Role role = Tappable::Role::button;
        /// False for a pill that acts rather than chooses, such as one that opens a dialog: a plain button then.
        bool isChoice = true;
        /// For screen readers in place of the label, for a button repeated on many cards or rows: what it acts on,
        /// as `actingOn` says it.
        std::optional<Text> accessibleName;
    };
    explicit AppChoicePill(Options options);
};

enum class AppIconTone { neutral, accent, danger, success, warning, info };
enum class AppIconButtonStyle { outlined, tinted, ghost };

struct AppIconButton : Node {
    struct Options {
        Prop<Icons> icon;
        Text tooltip;
        Prop<bool> enabled = true;
        Prop<AppIconTone> tone = AppIconTone::neutral;
        AppIconButtonStyle style = AppIconButtonStyle::outlined;
        /// The icon's colour in place of the tone's, such as on a coloured bar.
        std::optional<Prop<Color>> color;
        /// With it the button takes 4 more on every side, for the badge to overhang.
        std::optional<Prop<int>> badgeCount;
        Prop<Length> size = 44_r;
        Prop<Length> iconSize = 20_sp;
        Callback onPressed;
    };
    explicit AppIconButton(Options options);

    static Color toneColor(AppIconTone tone);
    static Color toneBg(AppIconTone tone);
};

/// A count on the corner of something; hidden at 0, and "99+" from 100. Taps pass through it.
struct CountBadge : Node {
    explicit CountBadge(Prop<int> count, Prop<Color> fill = AppColors::iconColor);
};

/// An optional icon and a one-line label, centred.
Node iconAndLabel(Prop<Icons> icon, Length iconSize, Length gap, Text label, TextStyle style);

/// A choice among others, such as a tab or a filter, as a pill or a chip shows it.
struct ChoiceFace {
    Text label;
    Prop<bool> selected;
    Prop<bool> enabled;
    Prop<Icons> icon;
    Prop<Length> height;
    Callback onTap;
    Tappable::Role role = Tappable::Role::button;
    bool isChoice = true;
    std::optional<Text> accessibleName;
};
/// What a choice's face looks like, from whether it is chosen.
struct ChoiceLook {
    Decoration surface;
    Prop<Color> ink;
    TextStyle style;
    Length padding;
};
/// The face, with an optional icon and its label. It follows only whether it is chosen, not all that its choice is read
/// from: a new choice among a row of them then restyles and repaints the two that changed, not every one.
Node choiceFace(ChoiceFace face, const std::function<ChoiceLook(const Prop<bool>& selected)>& look);

} // namespace vantrel
