#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

/// How a chosen chip stands out.
enum class ChoiceChipLook {
    /// Filled with the accent, its label in what reads best on it: filters.
    filled,
    /// The accent faintly behind it, around it and in its bold label: categories and reasons.
    tinted,
};

/// One choice among a few, for filters, categories and reasons. A chip that is not chosen has the card's colour, the
/// border colour and the title colour. Its label shrinks rather than being cut where a row of them is narrow.
struct ChoiceChip : Node {
    struct Options {
        Text label;
        Prop<bool> selected = false;
        Prop<Color> accent = AppColors::iconColor;
        ChoiceChipLook look = ChoiceChipLook::filled;
        /// The accent's opacity behind a chosen tinted chip.
        double tint = 0.12;
        Prop<Icons> icon = Icons::none;
        Prop<bool> enabled = true;
        Prop<Length> height = 38_r;
        /// Also when it is chosen already.
        Callback onTap;
    };
    explicit ChoiceChip(Options options);
};

} // namespace vantrel
