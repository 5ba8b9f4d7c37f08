#pragma once

#include "features/checkout/presentation/checkout_state.h"

class QWidget;

namespace vantrel::checkout {

void showCheckoutSuccessToast(QWidget* context, const CheckoutSuccess& success);

/// The success or the failure of a sale whose dialog was closed, on whatever screen is open.
void showUnattendedOutcome(const CheckoutState& outcome);

/// On whatever screen is open.
void showPrintFailureNotice(const QString& message);

} // namespace vantrel::checkout
