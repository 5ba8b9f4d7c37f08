#include "shared/widgets/choice_chip.h"

#include "shared/kit/label.h"
#include "shared/kit/tappable.h"
#include "shared/widgets/buttons.h"

namespace vantrel {
namespace {

Node buildChip(const ChoiceChip::Options& o)
{
    const bool filled = o.look == ChoiceChipLook::filled;
    const auto chosenFill = [o, filled] { return filled ? o.accent() : o.accent().withAlpha(o.tint); };
    const auto ink = [o, filled] {
        if (!o.enabled())
            return AppColors::placeholder;
        if (!o.selected())
            return AppColors::titleColor;
        return filled ? AppColors::onFill(o.accent()) : o.accent();
    };
    const Decoration surface{
        .fill = [o, chosenFill] { return o.selected() ? chosenFill() : AppColors::cardColor; },
        .border = [o] { return o.selected() ? o.accent() : AppColors::borderColor; },
        .borderWidth = [o, filled] { return o.selected() && !filled ? 1.5 : 1; },
        .radius = fullyRounded,
    };
    const TextStyle style{.role = TextRole::label,
                          .weight = [o] { return o.selected() ? 700 : 500; },
                          .color = ink,
                          .maxLines = 1,
                          .shrinkToFit = true};
    return Tappable{{.label = o.label,
                     .enabled = o.enabled,
                     .selected = o.selected,
                     .decoration = surface,
                     .ink = ink,
                     .onTap = o.onTap},
                    iconAndLabel(o.icon, 16_sp, 6, o.label, style).padding(14_w, 0)}
        .height(o.height);
}

} // namespace

ChoiceChip::ChoiceChip(Options options) : Node(buildChip(options)) {}

} // namespace vantrel
