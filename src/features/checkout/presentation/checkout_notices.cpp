/*
 * Turns the outcome of a sale into a toast, either over a given widget or, for a sale without an
 * open dialog, over the root navigator. The kind of success decides the colour, the wording and
 * whether a reprint is offered.
 */
#include "features/checkout/presentation/checkout_notices.h"

#include "core/network/error_mapper.h"
#include "runtime/decimal.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"
#include "shared/widgets/texts.h"

namespace vantrel::checkout {

void showCheckoutSuccessToast(QWidget* context, const CheckoutSuccess& success)
{
    // Tested before the kind, because the booked order differs from this cart and a plain success
    // would mislead. The notice names that order's number and total and stays for 12 seconds.
    if (success.bookedOtherwise) {
        const Text notice = tr("saleBookedOtherwise")
                                .with("number", success.orderNumber.value_or(QString{}))
                                .with("total", toFixed(*success.bookedOtherwise));
        return AppToast::show(context, notice, {AppColors::danger, Icons::errorOutline, 12s});
    }

    // "#101" reads as one number in an Arabic notice too.
    const Text number = " - " + tr("orderNumber") + " " + leftToRight("#" + success.orderNumber.value_or(QString{}));
    const QString reprint = tr("printInvoice");
    switch (success.kind) {
    case CheckoutSuccessKind::normal:
        return AppToast::success(context, tr("success") + number, reprint, success.onReprint);
    // The only kind below without a reprint button.
    case CheckoutSuccessKind::paidLater: return AppToast::warning(context, tr("orderSavedUnpaid") + number);
    case CheckoutSuccessKind::offline:
        // Leaves the number out, since an offline sale has none.
        return AppToast::warning(context, tr("success") + " - " + tr("pendingOrders") + " (" + tr("offline") + ")",
                                 reprint, success.onReprint);
    case CheckoutSuccessKind::confirmPending:
        return AppToast::warning(context, tr("paymentConfirmSyncing") + number, reprint, success.onReprint);
    }
}

void showUnattendedOutcome(const CheckoutState& outcome)
{
    // A success wins over an error, and an outcome with neither shows nothing.
    if (outcome.success)
        showCheckoutSuccessToast(rootNavigatorKey, *outcome.success);
    else if (outcome.error)
        AppToast::error(rootNavigatorKey, tr(ErrorMapper::translationKey(*outcome.error)));
}

void showPrintFailureNotice(const QString& message)
{
    // The message is shown as it comes, without the translation lookup that sale errors go
    // through.
    AppToast::error(rootNavigatorKey, message);
}

} // namespace vantrel::checkout
