/*
 * Turns events from the screens into cart operations, and repository changes into new states.
 * handlers call a use case or the repository and emit nothing themselves. The repository then
 * announces its change, the subscription adds CartRepoChanged, and only that event's handler emits
 * a state, built by fromRepository.
 */
#include "features/cart/presentation/cart_bloc.h"

#include "runtime/decimal.h"

namespace vantrel::cart {

// Points worth 10 with a tax multiplier of 1.15 show as 11.5. The discounts, fee and totals are
// asked of the repository's methods, so no sums are repeated here.
CartState CartState::fromRepository(const CartRepository& repository)
{
    const CartData& cart = repository.data();
    return {
        .items = cart.lines,
        .customerName = cart.customerName,
        .customerPhone = cart.customerPhone,
        .customerId = cart.customerId,
        .customerPoints = cart.customerPoints,
        .pointsValue = cart.pointsValue * cart.taxMultiplier,
        .customerFound = cart.customerFound,
        .isSearchingCustomer = cart.isSearchingCustomer,
        .customerError = cart.customerError,
        .isNameEnabled = cart.isNameEnabled,
        .couponCode = cart.couponCode,
        .couponDiscount = repository.couponDiscount(),
        .isApplyingCoupon = cart.isApplyingCoupon,
        .couponError = cart.couponError,
        .coupons = cart.coupons,
        .isLoadingCoupons = cart.isLoadingCoupons,
        .orderType = cart.orderType,
        .paymentType = cart.paymentType,
        .orderNotes = cart.orderNotes,
        .usePoints = cart.usePoints,
        .pointsToken = cart.pointsToken,
        .pointsVerified = cart.pointsVerified,
        .pointsBusy = cart.pointsBusy,
        .pointsError = cart.pointsError,
        .resendRemaining = cart.resendRemaining,
        .subtotal = repository.subtotal(),
        .pointsDiscount = repository.pointsDiscountAmount(),
        .serviceFee = repository.serviceFee(),
        .total = repository.total(),
    };
}

// With a worth of 0 and 120 points, this gives "120.00".
QString CartState::pointsValueDisplay() const
{
    return toFixed(pointsValue > 0 ? pointsValue : customerPoints);
}

// The state is read from this repository and follows its changes alone, so the use cases have to
// act on the same one.
CartBloc::CartBloc(CartRepository& repository, CartUseCases useCases)
    : repository_(repository),
      useCases_(useCases),
      repositoryChanges_(repository.changes().listen([this] { add(CartRepoChanged{}); }))
{}

// The overload of `on` is chosen by the event's type, so a type added to CartEvent needs an
// overload too, or this does not compile.
void CartBloc::handle(CartEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

// During a payment the event is dropped, not queued, so the item has to be added again afterwards.
void CartBloc::on(CartItemAdded event)
{
    if (isLockedForPayment())
        return;
    useCases_.addCartItem.call({
        .product = std::move(event.product),
        .quantity = event.quantity,
        .selectedOptions = event.selectedOptions,
        .selectedAddons = event.selectedAddons,
        .notes = event.notes,
    });
}

void CartBloc::on(CartItemRemoved event)
{
    if (!isLockedForPayment())
        useCases_.removeCartItem.call(event.index);
}

void CartBloc::on(CartQuantityUpdated event)
{
    if (!isLockedForPayment())
        useCases_.updateCartQuantity.call(event.index, event.quantity);
}

void CartBloc::on(CartCleared)
{
    if (!isLockedForPayment())
        useCases_.clearCart.call();
}

} // namespace vantrel::cart
