#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cart {

/// The coupon field, with the button that applies it and the way to the restaurant's coupons.
class CouponSection : public View {
public:
    CouponSection();

private:
    bool hasCode() const;
    bool isApplied() const;

    Node field();
    void apply();

    CartBloc& cart_ = BlocScope::of<CartBloc>();
    const CartRepository& repository_ = BlocScope::of<CartRepository>();
};

} // namespace vantrel::cart
