/*
 * Builds the notices that the checkout dialog shows for a failed sale, for too small a payment and
 * for an unpaid order.
 */
#include "features/checkout/presentation/dialog/checkout_banners.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "shared/widgets/sections.h"

namespace vantrel::checkout {
namespace {

// The message is passed twice, once to be seen and once to be announced by a screen reader.
Node dangerBanner(const Text& message, Icons icon, const QString& name)
{
    return revealed(liveRegion(NoticeBox{{.message = message, .icon = icon}}.named(name), message));
}

} // namespace

CheckoutErrorBanner::CheckoutErrorBanner(Text message)
    : Node(dangerBanner(message, Icons::errorOutline, "checkoutError"))
{}

CheckoutInsufficientBanner::CheckoutInsufficientBanner()
    : Node(dangerBanner(tr("amountLessThanTotal"), Icons::warningAmberRounded, "shortPayment"))
{}

// A standing hint and not an alarm, so it has warning colours and no live region.
CheckoutPaidLaterBanner::CheckoutPaidLaterBanner()
    : Node(NoticeBox{{.message = tr("paidLaterInfo"),
                      .icon = Icons::schedule,
                      .color = AppColors::warning,
                      .fill = AppColors::warningBg}}
               .named("paidLaterNotice"))
{}

} // namespace vantrel::checkout
