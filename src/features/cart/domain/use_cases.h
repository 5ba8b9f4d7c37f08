/*
 * Wraps single operations of the cart repository in small structs, so that they can be handed
 * around as values. Each struct refers to a repository it does not own, which must outlive it.
 * call() only forwards its arguments, and where the operation is asynchronous it hands the
 * repository's task to the caller. The payment lock is not checked here but in CartBloc.
 */
#pragma once

#include "features/cart/domain/cart_repository.h"

namespace vantrel::cart {

struct AddCartItemUseCase {
    CartRepository& repository;
    void call(CartItemEntity line) const { repository.addItem(std::move(line)); }
};

struct RemoveCartItemUseCase {
    CartRepository& repository;
    void call(int index) const { repository.removeItem(index); }
};

struct UpdateCartQuantityUseCase {
    CartRepository& repository;
    void call(int index, int quantity) const { repository.updateQuantity(index, quantity); }
};

struct ClearCartUseCase {
    CartRepository& repository;
    void call() const { repository.clearCart(); }
};

// The phone number is not an argument: CartBloc sets it on the repository through an event of its
// own.
struct FindCustomerUseCase {
    CartRepository& repository;
    Task<> call(QString countryCode) const { return repository.findCustomer(std::move(countryCode)); }
};

struct ApplyCouponUseCase {
    CartRepository& repository;
    Task<> call() const { return repository.applyCoupon(); }
};

struct FetchCouponsUseCase {
    CartRepository& repository;
    Task<> call() const { return repository.fetchCoupons(); }
};

struct SelectCouponUseCase {
    CartRepository& repository;
    Task<> call(QString code) const { return repository.selectCoupon(std::move(code)); }
};

struct RequestPointsOtpUseCase {
    CartRepository& repository;
    Task<> call(QString countryCode) const { return repository.requestPointsOTP(std::move(countryCode)); }
};

struct VerifyPointsOtpUseCase {
    CartRepository& repository;
    Task<> call(QString code) const { return repository.verifyPointsOTP(std::move(code)); }
};

struct ResendPointsOtpUseCase {
    CartRepository& repository;
    Task<> call() const { return repository.resendPointsOTP(); }
};

// A copy refers to the same repositories as its source. The reference members mean that each entry
// needs a repository from the start and that the bundle cannot be assigned to later.
struct CartUseCases {
    AddCartItemUseCase addCartItem;
    RemoveCartItemUseCase removeCartItem;
    UpdateCartQuantityUseCase updateCartQuantity;
    ClearCartUseCase clearCart;
    FindCustomerUseCase findCustomer;
    ApplyCouponUseCase applyCoupon;
    FetchCouponsUseCase fetchCoupons;
    SelectCouponUseCase selectCoupon;
    RequestPointsOtpUseCase requestPointsOtp;
    VerifyPointsOtpUseCase verifyPointsOtp;
    ResendPointsOtpUseCase resendPointsOtp;
};

} // namespace vantrel::cart
