/*
 * Puts the customer, the lines, the figures and the actions together as one cart body, and frames
 * it as a side panel with a header or as a bottom sheet. Both frames use body(), which chooses its
 * layout by the screen's height. The cart is read from the shared bloc through closures, so
 * nothing is handed down between the parts. While a payment is being sent, the customer and coupon
 * controls are disabled and a notice gives the reason.
 */
#include "features/cart/presentation/panel/cart_panel.h"

#include "features/cart/presentation/panel/cart_action_bar.h"
#include "features/cart/presentation/panel/cart_lines.h"
#include "features/cart/presentation/panel/cart_totals.h"
#include "features/cart/presentation/panel/coupon_section.h"
#include "features/cart/presentation/panel/customer_section.h"
#include "shared/ui.h"
#include "shared/widgets/phone_sheet.h"

namespace vantrel::cart {
namespace {

/// Below this height the fixed parts would leave the lines no room.
constexpr int lowWindow = 600;

const CartBloc& sharedCart()
{
    return BlocScope::of<CartBloc>();
}

Node unitCount()
{
    const Text count = [] { return QString::number(sharedCart().state().itemCount()); };
    return Pill{count, AppColors::accent, AppColors::accentBg, 13_sp}
        .visible([] { return !sharedCart().state().items.isEmpty(); })
        .named("cartCount");
}

// Disabling a widget disables its children too, so one binding covers a whole section. The lines,
// clear and hold are not wrapped: they ask refusedForPayment() when tapped, which also tells the
// user why.
Node frozenDuringPayment(const Node& controls)
{
    bind(controls.widget(), [widget = controls.widget()] { widget->setEnabled(!sharedCart().isLockedForPayment()); });
    return controls;
}

Node customer()
{
    return frozenDuringPayment(CustomerSection{}).padding(12, 10);
}

Node figures()
{
    return Column{frozenDuringPayment(new CouponSection), CartTotals{}}.spacing(10).padding({12, 10, 12, 0});
}

Node actions()
{
    const Text whyLocked = [] { return sharedCart().isLockedForPayment() ? tr("paymentStillSending")() : QString{}; };
    const NoticeBox lockNotice{
        {.message = whyLocked, .icon = Icons::lockOutlined, .color = AppColors::warning, .fill = AppColors::warningBg}};
    return Column{lockNotice.named("cartLocked"), new CartActionBar}.spacing(8).padding({12, 8, 12, 12});
}

// In a low window everything but the actions scrolls together, so that pay stays in view.
// Otherwise only the lines scroll, between fixed parts.
Node bodyFor(bool isLow)
{
    if (isLow) {
        const Column everything{customer(), Divider{}, Node{new CartLines}.expanded(), Divider{}, figures()};
        return Column{Scroll{{.fillsRoom = true}, everything}.expanded().named("cartLines"), actions()};
    }
    return Column{
        customer(), Divider{}, Scroll{{.fillsRoom = true}, new CartLines}.expanded().named("cartLines"),
        Divider{},  figures(), actions(),
    };
}

// The key is the comparison, not the height: going from 700 to 650 leaves it false, and only
// crossing 600 changes the layout. At exactly 600 the tall layout is used.
Node body()
{
    return Keyed{[] { return screenHeight() < lowWindow; }, bodyFor}.expanded().named("cartPanel");
}

Node sheetContent(const Closer<>& close)
{
    const Column content{PhoneSheetHeader{{.title = tr("cart"), .trailing = unitCount(), .onClose = close}}, body()};
    // Closes on the change from some lines to none, so a sheet opened over an empty cart stays
    // open. With 2 lines the flag becomes true; when they are gone, the exchange gives back that
    // true and the close is posted.
    bind(content.widget(), [close, hadLines = false]() mutable {
        const bool hasLines = !sharedCart().state().items.isEmpty();
        // The exchange stands first so that the flag is updated in every run. Closing is posted,
        // not called, so that it does not happen inside the binding of the sheet's own content.
        if (std::exchange(hadLines, hasLines) && !hasLines)
            post(close);
    });
    return content;
}

} // namespace

CartPanel::CartPanel()
{
    decoration = {.fill = AppColors::cardColor};
    const Node header = Row{Icon{Icons::shoppingCartOutlined, 22_sp},
                            Label{tr("cart"), {.size = 17_sp, .weight = 700, .maxLines = 1}}, unitCount()}
                            .spacing(8)
                            .padding({.start = 16, .top = 12, .end = 16});
    Column{header, body()}.attachTo(this);
}

void showCartSheet(QWidget* context)
{
    SheetOptions frame = PhoneSheetFrame("cartSheet");
    // Asks for the largest height that the frame allows, so that the body has room to expand and
    // scroll in.
    frame.heightShare = frame.maxHeightShare;
    spawn(showSheet(context, frame, sheetContent));
}

} // namespace vantrel::cart
