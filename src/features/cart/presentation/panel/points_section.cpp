/*
 * Shows the customer that was found and leads through paying with points. The steps are not stored
 * here: inUse and awaitsCode derive them from the shared cart state, and the button, the code
 * entry and the badge each follow from those two. Taps send events to the cart bloc, whose new
 * state then moves the view on. Only the code being typed is kept locally.
 */
#include "features/cart/presentation/panel/points_section.h"

#include "features/cart/presentation/customer_phone.h"
#include "features/cart/presentation/panel/field_parts.h"
#include "features/cart/presentation/panel/panel_type.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cart {

PointsSection::PointsSection()
{
    const StatusBadge inUseBadge{{.label = tr("pointsApplied"), .color = AppColors::success, .icon = Icons::check}};
    Column{
        Row{customer().expanded(), useButton(), inUseBadge.visible([this] { return inUse(); }).named("pointsApplied")}
            .spacing(8),
        When{[this] { return awaitsCode(); }, [this] { return codeEntry(); }},
        fieldNote(
            Icons::errorOutline, [this] { return cart_.state().pointsError.value_or(""); }, AppColors::danger)
            .named("pointsError"),
    }
        .spacing(8)
        .padding(10, 8)
        .decorated({.fill = AppColors::success.withAlpha(0.06, 0.08),
                    .border = AppColors::success.withAlpha(0.25),
                    .radius = 12})
        .attachTo(this);
}

bool PointsSection::inUse() const
{
    // Both flags are needed: points that were chosen but not yet verified do not count as in use.
    return cart_.state().usePoints && cart_.state().pointsVerified;
}

bool PointsSection::awaitsCode() const
{
    // A token may still be held once the points are in use, so that case is taken out. The code
    // entry and the badge therefore never show together.
    return cart_.state().pointsToken && !inUse();
}

Node PointsSection::customer()
{
    const Text name = [this] {
        // A name made only of spaces counts as missing and gives way to the general caption.
        const QString known = cart_.state().customerName.value_or("").trimmed();
        return known.isEmpty() ? tr("customerFound")() : known;
    };
    const Text balance = [this] {
        const CartState& cart = cart_.state();
        const QString worth = withSymbol(cart.pointsValueDisplay())();
        // The balance is shown without decimals. At 0 points an empty text is passed in place of
        // the worth.
        return dotted({toFixed(cart.customerPoints, 0) + u' ' + tr("points")(), cart.customerPoints > 0 ? worth : ""});
    };
    return Row{
        Icon{Icons::verifiedUser, 20_sp, AppColors::success},
        Column{Label{name, {.weight = 600, .maxLines = 1}}.named("foundCustomer"),
               Label{balance, {.size = panelType(12), .color = AppColors::secondaryText, .maxLines = 1}}.named(
                   "pointsBalance")}
            .expanded(),
    }
        .spacing(8);
}

Node PointsSection::useButton()
{
    // Shows only while there are points and no step is under way. Should the token go before the
    // code is verified, awaitsCode turns false and the button is back.
    return AppButton{{.label = tr("usePoints"),
                      .isLoading = select(cart_, &CartState::pointsBusy),
                      .height = 36,
                      .backgroundColor = AppColors::success,
                      .borderRadius = 10,
                      .isOutlined = true,
                      .fontSize = panelType(13),
                      .onPressed = [this] { cart_.add(CartPointsOtpRequested{CartPhoneUtils::countryIso()}); }}}
        .visible([this] { return cart_.state().customerPoints > 0 && !inUse() && !awaitsCode(); })
        .named("usePoints");
}

Node PointsSection::codeEntry()
{
    // Empties what an earlier attempt left in the field, since `code_` belongs to the section and
    // outlives the entry.
    code_.set({});
    const auto busy = select(cart_, &CartState::pointsBusy);
    const auto secondsLeft = select(cart_, &CartState::resendRemaining);
    // Label and button follow the same countdown: at 30 the label tells the seconds and the button
    // is off, at 0 it offers the resend, which is still held back while a request is busy.
    const Text resendLabel = [=] {
        return secondsLeft() > 0 ? tr("resendInSeconds").with("seconds", secondsLeft()) : tr("resend");
    };
    return Row{
        TextField{code_,
                  {.name = "pointsCode",
                   .hint = tr("otp"),
                   .style = {.size = panelType(14), .weight = 600, .ltr = true},
                   .height = fieldHeight,
                   .keyboard = Qt::ImhDigitsOnly,
                   .filter = digitsOnly,
                   .autofocus = true,
                   .onSubmitted = [this] { verify(); }}}
            .expanded(),
        fieldButton(
            tr("confirm"), [this] { return !code_().isEmpty(); }, busy, [this] { verify(); })
            .named("verifyPoints"),
        AppTextButton{{.label = resendLabel,
                       .enabled = [=] { return secondsLeft() == 0 && !busy(); },
                       .fontSize = panelType(12),
                       .height = fieldHeight,
                       .onPressed = [this] { cart_.add(CartPointsOtpResendRequested{}); }}}
            .named("resendPoints"),
    }
        .spacing(6);
}

void PointsSection::verify()
{
    // Submitting from the keyboard does not pass through the confirm button, so its conditions are
    // checked again here. Without them an empty code, or a second one during a running request,
    // could be sent.
    if (!code_().isEmpty() && !cart_.state().pointsBusy)
        cart_.add(CartPointsOtpVerifyRequested{code_()});
}

} // namespace vantrel::cart
