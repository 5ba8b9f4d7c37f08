#pragma once

#include "features/cart/domain/held_orders_repository.h"
#include "features/cart/presentation/cart_bloc.h"
#include "runtime/action.h"
#include "shared/kit/view.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cart {

/// Clear, hold and pay.
class CartActionBar : public View {
public:
    CartActionBar();

private:
    bool hasAnythingToClear() const;
    Action confirmClear();
    void hold();

    CartBloc& cart_ = BlocScope::of<CartBloc>();
    HeldOrdersRepository& held_ = BlocScope::of<HeldOrdersRepository>();
    /// From parking until the cart has been emptied, when a second tap would park it twice.
    bool holding_ = false;
};

/// What the pay button does: opens the checkout, or says why this till cannot sell.
void startCheckout(QWidget* context);
/// Opens the checkout over a screen. The cart comes before the checkout, so the program hands it over at start.
void setCheckoutOpener(std::function<Task<>(QWidget*)> open);

} // namespace vantrel::cart
