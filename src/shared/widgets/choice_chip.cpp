/*
 * Turns a chip's options into a choice face: label, icon, height and tap go straight through, and
 * a lambda derives colours, border and text weight from the selected state. The look is read once
 * per build, while accent, selection and enabled state are read inside lambdas.
 */
#include "shared/widgets/choice_chip.h"

#include "shared/kit/label.h"
#include "shared/widgets/buttons.h"

namespace vantrel {
namespace {

Node buildChip(const ChoiceChip::Options& o)
{
    return choiceFace({o.label, o.selected, o.enabled, o.icon, o.height, o.onTap}, [o](const Prop<bool>& selected) {
        const bool filled = o.look == ChoiceChipLook::filled;
        // With a tint of 0.12 a chosen tinted chip gets the accent at 12% opacity; a filled one
        // gets it whole.
        const auto chosenFill = [o, filled] { return filled ? o.accent() : o.accent().withAlpha(o.tint); };
        // Disabled is tested before selected, so a chosen chip that is disabled still has
        // placeholder ink, though its surface keeps the chosen fill.
        const auto ink = [o, selected, filled] {
            if (!o.enabled())
                return AppColors::placeholder;
            if (!selected())
                return AppColors::titleColor;
            return filled ? AppColors::onFill(o.accent()) : o.accent();
        };
        return ChoiceLook{
            .surface = {.fill = [selected, chosenFill] { return selected() ? chosenFill() : AppColors::cardColor; },
                        .border = [o, selected] { return selected() ? o.accent() : AppColors::borderColor; },
                        .borderWidth = [selected, filled] { return selected() && !filled ? 1.5 : 1; },
                        .radius = fullyRounded},
            .ink = ink,
            .style = {.role = TextRole::label,
                      .weight = [selected] { return selected() ? 700 : 500; },
                      .color = ink,
                      .maxLines = 1,
                      .shrinkToFit = true},
            .padding = 14_w};
    });
}

} // namespace

ChoiceChip::ChoiceChip(Options options) : Node(buildChip(options)) {}

} // namespace vantrel
