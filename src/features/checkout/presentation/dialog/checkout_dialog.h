#pragma once

#include "runtime/task.h"

class QWidget;

namespace vantrel::checkout {

struct CheckoutSuccess;

/// Opens the dialog in which the shared cart is paid, as a sheet on phones. Ends when it has closed; a sale that it
/// started goes on without it.
Task<> showCheckoutDialog(QWidget* context);

/// Tells of a finished sale and closes the dialog that `view` is in, as soon as nothing lies over it.
void handleCheckoutSuccess(QWidget* view, const CheckoutSuccess& success);

} // namespace vantrel::checkout
