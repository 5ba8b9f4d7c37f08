/*
 * Lays out the order type, the table and the payment method, and turns what the cashier does there
 * into bloc events and cart amounts. The selections are read from the checkout bloc's state, so a
 * tap sends an event and the display follows the state. Typed amounts take another path: they live
 * in the TypedAmounts passed in, and each edit is written to the cart repository. In a split
 * payment, editing one amount recomputes the other.
 */
#include "features/checkout/presentation/dialog/checkout_choices.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "features/checkout/presentation/dialog/checkout_segmented_control.h"
#include "features/checkout/presentation/dialog/dine_in_selector.h"
#include "features/checkout/presentation/dialog/payment_method_tabs.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

#include <algorithm>

namespace vantrel::checkout {

// `amounts` is kept by reference and bound to the text fields, so it has to outlive this view.
CheckoutChoices::CheckoutChoices(TypedAmounts& amounts) : amounts_(amounts)
{
    Column{
        isPhone() ? headed(tr("orderType"), orderTypes()) : labelled(tr("orderType"), orderTypes()),
        When{[this] { return isDineIn(); }, [this] { return dineInSelector(); }},
        paymentMethods(),
    }
        .spacing(isPhone() ? 12_pd : 10_h)
        .attachTo(this);
}

bool CheckoutChoices::hasDiscount() const
{
    const cart::CartState& cart = cart_.state();
    // A coupon code of blanks counts as none, and points count once they are both switched on and
    // verified.
    return !cart.couponCode.value_or("").trimmed().isEmpty() || (cart.usePoints && cart.pointsVerified);
}

bool CheckoutChoices::hasOwnPrices() const
{
    const QString method = checkout_.state().paymentMethod;
    const auto pricedThere = [&](const cart::CartItemEntity& line) {
        return line.product.deliveryAppPrices && line.product.deliveryAppPrices->priceOn(method);
    };
    // One cart line with a price for the chosen app is enough. For a method that is not a delivery
    // app the lines are not looked at.
    return DeliveryApps::isApp(method) && std::ranges::any_of(cart_.state().items, pricedThere);
}

Node CheckoutChoices::orderTypes()
{
    // `type` is captured by value, because both callbacks run long after this function has
    // returned.
    const auto segment = [this](const QString& type, Text label, Icons icon) {
        return CheckoutSegment{.name = "orderType:" + type,
                               .label = std::move(label),
                               .icon = icon,
                               .selected = [this, type] { return checkout_.state().orderType == type; },
                               .onTap = [this, type] { checkout_.add(CheckoutOrderTypeChanged{type}); }};
    };
    return CheckoutSegmentedControl{{segment("pickup", tr("typePickup"), Icons::shoppingBagOutlined),
                                     segment("internal", tr("typeInternal"), Icons::restaurant)},
                                    tr("orderType")};
}

Node CheckoutChoices::dineInSelector()
{
    return new CheckoutDineInSelector({
        .floors = select(checkout_, &CheckoutState::floors),
        .floorsLoading = select(checkout_, &CheckoutState::floorsLoading),
        .floorsStale = select(checkout_, &CheckoutState::floorsStale),
        .selectedFloorId = select(checkout_, &CheckoutState::selectedFloorId),
        .selectedTableId = select(checkout_, &CheckoutState::selectedTableId),
        .onRetry = [this] { checkout_.add(CheckoutFloorsRetried{}); },
        .onFloorChanged = [this](const QString& id) { checkout_.add(CheckoutFloorChanged{id}); },
        .onTableChanged = [this](const QString& id) { checkout_.add(CheckoutTableChanged{id}); },
    });
}

Node CheckoutChoices::paymentMethods()
{
    // Paying later is offered for dine-in orders, and delivery apps for the other types. Both are
    // passed as functions, so they can be asked again after the order type has changed.
    return new PaymentMethodTabs({
        .total = select(cart_, &cart::CartState::total),
        .selectedMethod = select(checkout_, &CheckoutState::paymentMethod),
        .cashController = amounts_.cash,
        .cardController = amounts_.card,
        .onMethodSelected = [this](const QString& method) { onMethodSelected(method); },
        .onCashChanged = [this](const QString&) { onCashChanged(); },
        .onCardChanged = [this](const QString&) { onCardChanged(); },
        .showShortWarning =
            [this] { return amounts_.tender().fallsShort(checkout_.state().paymentMethod, cart_.state().total); },
        .allowPayLater = [this] { return isDineIn(); },
        .deliveryApps =
            [this] { return isDineIn() ? QList<DeliveryApp>{} : DeliveryApps::offered(DeliveryApps::listed()); },
        .hasDiscount = [this] { return hasDiscount(); },
        .hasOwnPrices = [this] { return hasOwnPrices(); },
        .adaptiveGrid = true,
        .phoneLayout = isPhone(),
    });
}

void CheckoutChoices::onMethodSelected(const QString& method)
{
    // Emptied before the event goes out, so that a split payment does not begin with an amount
    // typed for another method. Moving between plain cash and plain card leaves both texts as they
    // are.
    if (method != "cash" && method != "card") {
        amounts_.cash.set({});
        amounts_.card.set({});
    }
    checkout_.add(CheckoutPaymentMethodChanged{method});
}

void CheckoutChoices::onCashChanged()
{
    const double cash = amounts_.tender().cash();
    cartRepository_.setCashPaid(cash);
    // With plain cash there is no second amount to fill, so the card field stays untouched.
    if (checkout_.state().paymentMethod == "cash-card")
        cartRepository_.setNetworkPaid(fillRest(amounts_.card, cash));
}

void CheckoutChoices::onCardChanged()
{
    const double card = amounts_.tender().card();
    cartRepository_.setNetworkPaid(card);
    // Runs whatever the method is, unlike the cash side. With a total of 50, typing 20 for the
    // card puts 30 in the cash field and in the repository.
    cartRepository_.setCashPaid(fillRest(amounts_.cash, card));
}

double CheckoutChoices::fillRest(Var<QString>& field, double paid) const
{
    const double rest = restOf(cart_.state().total, paid);
    // When nothing is left to pay the field is emptied instead of showing a zero. The callers
    // still store the returned rest in the repository.
    field.set(rest > 0 ? toFixed(rest) : QString{});
    return rest;
}

} // namespace vantrel::checkout
