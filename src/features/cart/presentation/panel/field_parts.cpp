/*
 * Builds the small pieces that the panel's sections put in and around their fields: a submit
 * button with a spinner, a clearing cross and a note line. What they show follows the props and
 * texts the caller passes in.
 */
#include "features/cart/presentation/panel/field_parts.h"

#include "features/cart/presentation/panel/panel_type.h"
#include "shared/ui.h"

namespace vantrel::cart {

Node fieldButton(Text label, Prop<bool> enabled, Prop<bool> isLoading, Callback onPressed)
{
    // Both are read from the whole cart: kept apart, the button is repainted only when one of them turns.
    auto* const keeper = new QObject;
    // The wrapping comes first because the ink, the fill and the tap condition below capture these
    // two by value.
    enabled = distinct(keeper, std::move(enabled));
    isLoading = distinct(keeper, std::move(isLoading));
    const auto ink = [enabled] { return enabled() ? AppColors::accent : AppColors::placeholder; };
    const Label caption{label, {.size = panelType(13), .weight = 700, .color = ink, .maxLines = 1}};
    // Loading blocks the tap and swaps the caption for the spinner, but the colours follow
    // `enabled` alone.
    const Node button =
        Tappable{{.label = label,
                  .enabled = [=] { return enabled() && !isLoading(); },
                  .decoration = {.fill = [enabled] { return enabled() ? AppColors::accentBg : AppColors::divider; },
                                 .radius = 12},
                  .ink = AppColors::accent,
                  .onTap = std::move(onPressed)},
                 Center{Column{caption.visible([isLoading] { return !isLoading(); }), Spinner{18}.visible(isLoading)}}
                     .padding(12, 0)}
            .minWidth(76_w)
            .height(fieldHeight);
    // The keeper is made before there is a widget to own it. As its child it is deleted together
    // with the button.
    keeper->setParent(button.widget());
    return button;
}

Node clearFieldButton(Callback onPressed)
{
    return AppIconButton{{.icon = Icons::closeRounded,
                          .tooltip = tr("clear"),
                          .style = AppIconButtonStyle::ghost,
                          .size = 32,
                          .iconSize = 16_sp,
                          .onPressed = std::move(onPressed)}};
}

Node fieldNote(Icons icon, Text text, Color color)
{
    // An empty text hides the whole row, its icon included.
    return Row{Icon{icon, 16_sp, color}, Label{text, {.size = panelType(12), .weight = 500, .color = color}}.expanded()}
        .spacing(6)
        .align(Align::start)
        .visible([text] { return !text().isEmpty(); });
}

} // namespace vantrel::cart
