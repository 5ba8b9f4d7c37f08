/*
 * Builds the top bar of a payment dialog from an icon, a title with an optional subtitle and a
 * close button. It also defines the side margin of these dialogs, which the bar itself applies
 * through `gutterAnd`.
 */
#include "features/checkout/presentation/dialog/checkout_title_bar.h"

#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

// An empty subtitle hides its label, which leaves the title alone in the column.
Node titles(const Text& title, const Text& subtitle)
{
    const TextStyle small{.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1};
    return Column{Label{title, {.role = TextRole::heading, .maxLines = 1}},
                  Label{subtitle, small}.named("checkoutSubtitle").visible([=] { return !subtitle().isEmpty(); })};
}

Node buildBar(const CheckoutTitleBar::Options& o)
{
    const Node close =
        AppIconButton{{.icon = Icons::close, .tooltip = tr("close"), .enabled = o.canClose, .onPressed = o.onClose}};
    const Node bar = Row{IconTile{{.icon = o.icon, .size = 44_r, .iconSize = 22_sp, .radius = 12_r}},
                         titles(o.title, o.subtitle).expanded(), close.named("close")}
                         .spacing(12)
                         .paddingBy(gutterAnd(10_h));
    return Column{bar, o.showDivider ? Divider{} : Node{}};
}

} // namespace

Length checkoutDialogGutter()
{
    return isTabletUp() ? 24 : 16;
}

// Returns a function, not finished `Insets`, so the gutter is looked up at each reading: 24 from
// tablet size up, else 16.
Prop<Insets> gutterAnd(Length vertical)
{
    return [vertical] { return Insets::symmetric(checkoutDialogGutter(), vertical); };
}

CheckoutTitleBar::CheckoutTitleBar(const Options& options) : Node(buildBar(options)) {}

} // namespace vantrel::checkout
