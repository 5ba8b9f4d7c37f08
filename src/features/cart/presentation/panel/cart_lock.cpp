/*
 * Reads the payment lock from the shared cart bloc at each call and shows a toast only while it is
 * set.
 */
#include "features/cart/presentation/panel/cart_lock.h"

#include "features/cart/presentation/cart_bloc.h"
#include "shared/ui.h"

namespace vantrel::cart {

bool refusedForPayment(QWidget* context)
{
    const bool locked = BlocScope::of<CartBloc>().isLockedForPayment();
    if (locked)
        AppToast::warning(context, tr("paymentStillSending"));
    return locked;
}

} // namespace vantrel::cart
