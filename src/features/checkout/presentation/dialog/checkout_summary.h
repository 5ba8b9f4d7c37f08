#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "shared/kit/view.h"

namespace vantrel::checkout {

/// What the customer pays.
class CheckoutSummary : public View {
public:
    explicit CheckoutSummary(const cart::CartBloc& cart);
};

} // namespace vantrel::checkout
