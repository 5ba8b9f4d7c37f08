/*
 * Draws the bar with the cart summary and the pay button on the selling screen. Its texts, badge
 * and enabled states are given as functions that read the shared cart state, so they follow the
 * cart without the bar being rebuilt. The summary opens the cart sheet and the button starts the
 * checkout, both through the cart feature.
 */
#include "features/selling/presentation/pos_bottom_bar.h"

#include "features/cart/presentation/cart_bloc.h"
#include "features/cart/presentation/panel/cart_action_bar.h"
#include "features/cart/presentation/panel/cart_panel.h"
#include "shared/ui.h"

namespace vantrel::selling {
namespace {

constexpr int buttonHeight = 54;

// Looks the state up on each call. Use it inside the bound functions; a value read once while
// building would not follow the cart.
const cart::CartState& sale()
{
    return BlocScope::of<cart::CartBloc>().state();
}

// Handed over as a function, not called, wherever a node needs it. The one condition enables both
// buttons and shows the arrow, so an empty cart can be neither opened nor paid from here.
bool hasLines()
{
    return !sale().items.isEmpty();
}

Node summary()
{
    const Node icon = Stack{Icon{Icons::shoppingCartOutlined, 26}.padding(7),
                            CountBadge{[] { return sale().itemCount(); }}.pinned(Align::end, Align::start)};
    const auto caption = [] { return hasLines() ? tr("viewCart") : tr("emptyCart"); };
    return Row{
        icon,
        Column{Label{caption, {.size = 12, .color = AppColors::secondaryText, .maxLines = 1, .lineHeight = 1.2}},
               Label{[] { return money(sale().total); },
                     {.size = 17, .weight = 700, .lineHeight = 1.25, .shrinkToFit = true}}
                   .named("cartBarTotal")}
            .expanded(),
        Icon{Icons::expandLess, 22, AppColors::labelColor}.visible(hasLines),
    }
        .spacing(8)
        .padding(8, 0);
}

} // namespace

PosBottomBar::PosBottomBar()
{
    const Node openCart = Tappable{{.label = tr("viewCart"),
                                    .enabled = hasLines,
                                    .decoration = AppDecor::inset(),
                                    .onTap = [this] { cart::showCartSheet(this); }},
                                   summary()};
    const Node pay = AppButton{{.label = tr("pay"),
                                .icon = Icons::paymentsOutlined,
                                .enabled = hasLines,
                                .height = buttonHeight,
                                .backgroundColor = AppColors::teal,
                                .fontSize = 17,
                                .onPressed = [this] { cart::startCheckout(this); }}};
    // The summary and the pay button share the width 3 to 2: of 300 left after spacing and
    // padding, they get 180 and 120.
    Row{openCart.height(buttonHeight).named("openCart").expanded(3), pay.named("quickPay").expanded(2)}
        .spacing(10)
        .padding(12, 10)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::top})
        .attachTo(this);
}

} // namespace vantrel::selling
