/*
 * Builds the clear, hold and pay keys and carries out what each one starts. The keys take their
 * enabled state from the cart bloc, while clearing and holding also ask for the payment lock
 * themselves as they run. Both end in CartCleared, but holding has CartParking park the cart
 * first. Paying goes through startCheckout(), which calls an opener that must have been handed
 * over through setCheckoutOpener() before.
 */
#include "features/cart/presentation/panel/cart_action_bar.h"

#include "features/auth/presentation/apps/cashier_module_restricted.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "features/cart/presentation/panel/panel_type.h"
#include "shared/ui.h"

namespace vantrel::cart {
namespace {

constexpr Length barHeight = 52;

Node sideButton(Icons icon, Text label, Color color, Prop<bool> enabled, Callback onTap)
{
    // Colours are closures over the enabled property, so a key changes its look with the cart
    // without being built again.
    const auto ink = [=] { return enabled() ? color : AppColors::placeholder; };
    const auto fill = [=] { return enabled() ? color.withAlpha(0.10, 0.16) : AppColors::divider; };
    return Tappable{
        {.label = label, .enabled = enabled, .decoration = {.fill = fill, .radius = 12}, .ink = color, .onTap = onTap},
        Column{Icon{icon, 20_sp, ink},
               Label{label, {.size = panelType(12), .weight = 600, .color = ink, .maxLines = 1}}}
            .align(Align::center)
            .justify(Align::center)
            .padding(8, 0)}
        .minWidth(68_w)
        .height(barHeight);
}

} // namespace

CartActionBar::CartActionBar()
{
    // Followed apart from the rest of the cart, so that a dish added or a quantity stepped repaints none of these.
    const Prop<bool> hasLines = distinct<bool>(this, [this] { return !cart_.state().items.isEmpty(); });
    const Prop<bool> canClear = distinct<bool>(this, [this] { return hasAnythingToClear(); });
    Row{
        sideButton(Icons::deleteSweepOutlined, tr("clear"), AppColors::danger, canClear, [this] { confirmClear(); })
            .named("clearCart"),
        sideButton(Icons::pauseCircleOutline, tr("holdOrder"), AppColors::warning, hasLines, [this] { hold(); })
            .named("holdOrder"),
        AppButton{{.label = tr("pay"),
                   .icon = Icons::paymentsOutlined,
                   .enabled = hasLines,
                   .isLoading = distinct<bool>(this, [this] { return cart_.isLockedForPayment(); }),
                   .height = barHeight,
                   .backgroundColor = AppColors::teal,
                   .fontSize = panelType(17),
                   .onPressed = [this] { startCheckout(this); }}}
            .expanded()
            .named("pay"),
    }
        .spacing(8)
        .attachTo(this);
}

// A phone or a coupon code counts even without lines, so clear can be enabled while hold and pay
// are not. A customer name alone does not count.
bool CartActionBar::hasAnythingToClear() const
{
    const CartState& cart = cart_.state();
    return !cart.items.isEmpty() || !cart.customerPhone.value_or("").isEmpty() ||
           !cart.couponCode.value_or("").isEmpty();
}

Action CartActionBar::confirmClear()
{
    if (refusedForPayment(this))
        co_return;
    const AppDialog::Question question{
        .title = tr("clearCart"),
        .message = tr("clearCartConfirm"),
        .icon = Icons::removeShoppingCartOutlined,
        .confirmLabel = tr("yes"),
        .cancelLabel = tr("no"),
        .isDestructive = true,
    };
    // The lock is asked for again because a payment may have begun while the dialog was open. Any
    // answer other than true leaves the cart as it is.
    if (co_await AppDialog::confirm(this, question) != true || refusedForPayment(this))
        co_return;
    held_.setRecalledId(std::nullopt);
    cart_.add(CartCleared{});
}

void CartActionBar::hold()
{
    // Asks the repository for the lines, not the bloc's state, since the two can differ for a
    // while after an event.
    if (holding_ || BlocScope::of<CartRepository>().items().isEmpty() || refusedForPayment(this))
        return;
    // Parking is given no lines, so it has to come while the cart still holds them, before
    // CartCleared is sent.
    BlocScope::of<CartParking>().parkCart();
    cart_.add(CartCleared{});
    holding_ = true;
    onceShown([this] { holding_ = false; });
    AppToast::success(this, tr("orderHeld"));
}

namespace {

// One opener for the whole program, shared by the setter and startCheckout(). It is created at the
// first call and stays empty until it is set.
std::function<Task<>(QWidget*)>& checkoutOpener()
{
    static std::function<Task<>(QWidget*)> open;
    return open;
}

} // namespace

void setCheckoutOpener(std::function<Task<>(QWidget*)> open)
{
    checkoutOpener() = std::move(open);
}

void startCheckout(QWidget* context)
{
    // A till that may not take orders is refused before anything else. After that, a tap does
    // nothing if the context is not on the current screen or no opener has been set.
    if (!auth::CashierModuleRestricted::canTakeOrders())
        auth::CashierModuleRestricted::refuse(context);
    else if (Navigator::isCurrent(context) && checkoutOpener())
        spawn(checkoutOpener()(context));
}

} // namespace vantrel::cart
