/*
 * Defines the cart as the screens see it: a snapshot to show, the events that ask for a change,
 * and the class that connects both to the repository. A change travels from an event to the
 * repository and comes back as a whole new snapshot. Apart from that snapshot, the class keeps no
 * cart data of its own.
 */
#pragma once

#include "features/cart/domain/use_cases.h"
#include "runtime/bloc.h"

namespace vantrel::cart {

// A copy of the repository's values at one moment. The defaults describe an empty pickup cart paid
// in cash. fromRepository names the fields in the order declared here, as designated initializers
// require, so moving a field means moving it there too. A new field that is not filled there keeps
// its default in the states built from the repository.
struct CartState {
    QList<CartItemEntity> items;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> customerId;
    double customerPoints = 0;
    /// What the points are worth, with tax.
    double pointsValue = 0;
    bool customerFound = false;
    bool isSearchingCustomer = false;
    std::optional<QString> customerError;
    bool isNameEnabled = false;
    std::optional<QString> couponCode;
    double couponDiscount = 0;
    bool isApplyingCoupon = false;
    std::optional<QString> couponError;
    QList<Json> coupons;
    bool isLoadingCoupons = false;
    QString orderType = "pickup";
    QString paymentType = "cash";
    std::optional<QString> orderNotes;
    bool usePoints = false;
    std::optional<QString> pointsToken;
    bool pointsVerified = false;
    bool pointsBusy = false;
    std::optional<QString> pointsError;
    int resendRemaining = 0;
    double subtotal = 0;
    double pointsDiscount = 0;
    double serviceFee = 0;
    double total = 0;

    static CartState fromRepository(const CartRepository& repository);

    int itemCount() const { return unitCountOf(items); }
    /// The points' worth, else their number, with two decimals.
    QString pointsValueDisplay() const;

    // Compares every field, so a field whose type has no equality would make this operator
    // unavailable.
    bool operator==(const CartState&) const = default;
};

// The handler makes a cart line of this and passes the picks on unchanged. Without a quantity, one
// unit is added.
struct CartItemAdded {
    menu::ProductEntity product;
    QList<QList<int>> selectedOptions;
    QList<int> selectedAddons;
    std::optional<QString> notes;
    int quantity = 1;
};
struct CartItemRemoved {
    int index = 0;
};
struct CartQuantityUpdated {
    int index = 0;
    int quantity = 0;
};
struct CartCleared {};
struct CartCustomerPhoneChanged {
    std::optional<QString> phone;
};
struct CartCustomerNameChanged {
    std::optional<QString> name;
};
struct CartFindCustomerRequested {
    QString countryCode;
};
struct CartCouponCodeChanged {
    std::optional<QString> code;
};
struct CartCouponApplied {};
struct CartCouponCleared {};
struct CartCouponsFetchRequested {};
// Brings its own code, while CartCouponApplied carries none and relies on what the repository
// already holds.
struct CartCouponSelected {
    QString code;
};
struct CartPointsOtpRequested {
    QString countryCode;
};
struct CartPointsOtpVerifyRequested {
    QString code;
};
struct CartPointsOtpResendRequested {};
/// Added by the state holder itself.
struct CartRepoChanged {};

using CartEvent =
    std::variant<CartItemAdded, CartItemRemoved, CartQuantityUpdated, CartCleared, CartCustomerPhoneChanged,
                 CartCustomerNameChanged, CartFindCustomerRequested, CartCouponCodeChanged, CartCouponApplied,
                 CartCouponCleared, CartCouponsFetchRequested, CartCouponSelected, CartPointsOtpRequested,
                 CartPointsOtpVerifyRequested, CartPointsOtpResendRequested, CartRepoChanged>;

/// The shared cart, for the screens.
class CartBloc : public Bloc<CartEvent, CartState> {
public:
    CartBloc(CartRepository& repository, CartUseCases useCases);

    /// While a sale is being sent, events that would change the lines are dropped.
    bool isLockedForPayment() const { return paymentInFlight_ && paymentInFlight_(); }
    /// Checkout tells through this whether it is sending a sale.
    void setPaymentLock(std::function<bool()> paymentInFlight) { paymentInFlight_ = std::move(paymentInFlight); }

private:
    void handle(CartEvent event) override;
    void on(CartItemAdded event);
    void on(CartItemRemoved event);
    void on(CartQuantityUpdated event);
    void on(CartCleared);
    // Phone, name and coupon code go straight to the repository and do not ask for the payment
    // lock, which guards the lines.
    void on(CartCustomerPhoneChanged event) { repository_.setCustomerPhone(event.phone); }
    void on(CartCustomerNameChanged event) { repository_.setCustomerName(event.name); }
    // The task carries no value. What was found reaches the screens through the repository's
    // change and the state that follows it.
    Task<> on(CartFindCustomerRequested event) { return useCases_.findCustomer.call(event.countryCode); }
    void on(CartCouponCodeChanged event) { repository_.setCouponCode(event.code); }
    Task<> on(CartCouponApplied) { return useCases_.applyCoupon.call(); }
    void on(CartCouponCleared) { repository_.clearCoupon(); }
    Task<> on(CartCouponsFetchRequested) { return useCases_.fetchCoupons.call(); }
    Task<> on(CartCouponSelected event) { return useCases_.selectCoupon.call(event.code); }
    Task<> on(CartPointsOtpRequested event) { return useCases_.requestPointsOtp.call(event.countryCode); }
    Task<> on(CartPointsOtpVerifyRequested event) { return useCases_.verifyPointsOtp.call(event.code); }
    Task<> on(CartPointsOtpResendRequested) { return useCases_.resendPointsOtp.call(); }
    // Reads everything again instead of carrying the change in the event, so the state shows the
    // repository as it is when this runs.
    void on(CartRepoChanged) { emit(CartState::fromRepository(repository_)); }

    CartRepository& repository_;
    CartUseCases useCases_;
    // Empty until setPaymentLock is called, which counts as unlocked; isLockedForPayment tests for
    // that first, because calling an empty std::function throws. Being a function and not a flag,
    // it is asked anew for each event that changes lines.
    std::function<bool()> paymentInFlight_;
    // Declared last, so that it is set up after the members above and destroyed before them, as
    // its callback uses this object.
    Subscription repositoryChanges_;
};

} // namespace vantrel::cart
