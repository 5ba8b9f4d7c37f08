/*
 * Builds the payment section in a desktop or a phone form, both from the same parts: the method
 * chips, the details of the chosen method, the amount fields, the warning and the change. The
 * selected method decides which parts show. A tap on a chip goes out through `onMethodSelected`
 * and comes back as `selectedMethod`, which the parts read through `chosen` or directly. The typed
 * amounts live in the dialog's two text variables, which must outlive this view.
 */
#include "features/checkout/presentation/dialog/payment_method_tabs.h"

#include "core/utils/money.h"
#include "core/utils/text.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "features/checkout/presentation/dialog/checkout_banners.h"
#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "features/checkout/presentation/dialog/delivery_app_picker.h"
#include "features/checkout/presentation/dialog/method_selector.h"
#include "features/checkout/presentation/dialog/nearpay_amount_row.h"
#include "shared/navigation/bloc_scope.h"
#include "shared/ui.h"

#include <algorithm>

namespace vantrel::checkout {

// The phone form takes both the dialog's `phoneLayout` and a mobile screen. A dialog that leaves
// the flag off keeps the desktop form at all widths.
PaymentMethodTabs::PaymentMethodTabs(Options options) : options_(std::move(options))
{
    When{[this] { return options_.phoneLayout && isMobile(); }, [this] { return phoneForm(); },
         [this] { return desktopForm(); }}
        .attachTo(this);
}

Node PaymentMethodTabs::desktopForm() const
{
    return Column{
        labelled(tr("paymentMethodCol"), methodGrid(choices(), options_.adaptiveGrid)),
        methodDetails(),
        When{chosen({"cash", "cash-card"}), revealed(CheckoutAmountField{cashInput()})},
        shortWarning(),
        When{chosen({"cash-card"}), revealed(CheckoutAmountField{cardInput()})},
        CheckoutChangeDisplay{change()},
    }
        .spacing(8_h);
}

// Differs from the desktop form in more than its looks: plain cash also gets quick amounts, which
// work on the same input as the field above them, and the card part may be a fixed amount.
Node PaymentMethodTabs::phoneForm() const
{
    return Column{
        headed(tr("paymentMethodCol"), phoneMethodStrip(choices())),
        methodDetails(),
        When{chosen({"cash", "cash-card"}), revealed(PhoneCheckoutAmountField{cashInput()})},
        When{chosen({"cash"}), revealed(PhoneQuickCashChips{options_.total, cashInput()})},
        shortWarning(),
        When{chosen({"cash-card"}), [this] { return phoneCardPart(); }},
        PhoneChangeLine{change()},
    }
        .spacing(10_pd);
}

/// A terminal that is ready takes whatever the cash leaves, so there is nothing to type.
Node PaymentMethodTabs::phoneCardPart() const
{
    if (!BlocScope::of<NearpayRepository>().isReady())
        return revealed(PhoneCheckoutAmountField{cardInput()});
    return revealed(CheckoutNearpayAmountRow{[this] {
        // The total is raised to 0 first, because `std::clamp` needs a lower bound that does not
        // exceed the upper one. For a total of 100, cash of 30 leaves 70 and cash of 120 leaves 0.
        // Text that is not a number counts as 0 and leaves the full 100.
        const double total = std::max(options_.total(), 0.0);
        return std::clamp(total - tryParseNumber(options_.cashController()).value_or(0), 0.0, total);
    }});
}

// Cash, card and cash-card keep the default of `offered`, which is true, so the selectors have at
// least three chips to divide the width by. The order of the returned list is the order on screen.
QList<MethodChoice> PaymentMethodTabs::choices() const
{
    const auto choice = [this](const QString& key, Text label, Icons icon) {
        return MethodChoice{
            .key = key,
            .chip = {.label = std::move(label), .icon = icon, .selected = chosen({key}), .onTap = [this, key] {
                         options_.onMethodSelected(key);
                     }}};
    };

    MethodChoice payLater = choice("pay-later", tr("paymentPaidLater"), Icons::schedule);
    payLater.chip.accent = AppColors::warning;
    payLater.offered = options_.allowPayLater;

    MethodChoice platforms = choice(DeliveryApps::method, tr("paymentDeliveryApps"), Icons::deliveryDiningOutlined);
    // Replaces the comparison with one key made by `choice`, since the selected method may be the
    // key of a single app and the chip must stay marked then.
    platforms.chip.selected = [this] { return DeliveryApps::isMethod(options_.selectedMethod()); };
    platforms.chip.onTap = [this] { chooseDeliveryApps(); };
    platforms.offered = [this] { return !options_.deliveryApps().isEmpty(); };

    return {choice("cash", tr("paymentCash"), Icons::paymentsOutlined),
            choice("card", tr("paymentCard"), Icons::creditCard),
            choice("cash-card", tr("paymentCashCard"), Icons::accountBalanceWalletOutlined), payLater, platforms};
}

void PaymentMethodTabs::chooseDeliveryApps() const
{
    // A second tap on the chip must not replace an app already picked with the general method.
    if (DeliveryApps::isMethod(options_.selectedMethod()))
        return;
    // With one app there is nothing to ask, so its key is selected right away. With several, the
    // general method is selected first and the picker in `methodDetails` supplies the app's key.
    // With none, the chip is not offered.
    const QList<DeliveryApp> apps = options_.deliveryApps();
    options_.onMethodSelected(apps.size() == 1 ? apps.first().key : DeliveryApps::method);
}

// The result holds `this` and reads the selected method at call time, so it must not be used once
// the view is gone.
Prop<bool> PaymentMethodTabs::chosen(const QStringList& methods) const
{
    return [this, methods] { return methods.contains(options_.selectedMethod()); };
}

/// What stands in for the amount fields when no money changes hands at the till.
Node PaymentMethodTabs::methodDetails() const
{
    const auto asksForPlatform = [this] {
        return DeliveryApps::isMethod(options_.selectedMethod()) && !options_.deliveryApps().isEmpty();
    };
    const auto picker = [this] {
        return CheckoutDeliveryAppPicker{{.deliveryApps = options_.deliveryApps,
                                          .selectedMethod = options_.selectedMethod,
                                          .onMethodSelected = options_.onMethodSelected,
                                          .hasDiscount = options_.hasDiscount,
                                          .hasOwnPrices = options_.hasOwnPrices}};
    };
    const Prop<bool> paysLater = chosen({"pay-later"});
    // Hidden as a whole when neither part shows, rather than left as an empty column among the
    // spaced rows of the form.
    return Column{When{paysLater, CheckoutPaidLaterBanner{}}, When{asksForPlatform, picker}}.visible(
        [=] { return paysLater() || asksForPlatform(); });
}

// Tests the method as well as the owner's flag, so a flag that is still set does not bring up the
// banner under card or pay-later.
Node PaymentMethodTabs::shortWarning() const
{
    const auto shown = [this, takesCash = chosen({"cash", "cash-card"})] {
        return takesCash() && options_.showShortWarning();
    };
    return When{shown, [] { return CheckoutInsufficientBanner{}; }};
}

// Goes below zero while the cash is short: an empty field counts as 0, so the whole total is
// missing. Methods other than plain cash give 0, cash-card included, as the cash is just a part
// there.
Prop<double> PaymentMethodTabs::change() const
{
    return [this] {
        if (options_.selectedMethod() != "cash")
            return 0.0;
        return tryParseNumber(options_.cashController()).value_or(0) - toHalala(options_.total());
    };
}

// Both forms bind to the dialog's own text variable, so what was typed does not depend on which
// form is on screen.
AmountInput PaymentMethodTabs::cashInput() const
{
    return {options_.cashController, "cashPaid", tr("cashPaid"), Icons::paymentsOutlined, options_.onCashChanged};
}

AmountInput PaymentMethodTabs::cardInput() const
{
    return {options_.cardController, "cardPaid", tr("cardPaid"), Icons::creditCard, options_.onCardChanged};
}

} // namespace vantrel::checkout
