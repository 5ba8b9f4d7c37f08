#pragma once

#include "features/cart/domain/cart_data.h"
#include "features/cart/domain/held_order.h"
#include "runtime/clock.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::cart {

/// The sale being built. No operation fails: what went wrong is one of the error texts of `data()`.
class CartRepository {
public:
    virtual ~CartRepository() = default;

    virtual const CartData& data() const = 0;
    virtual const Stream<>& changes() const = 0;

    // Computed from `data()` on every read.
    const QList<CartItemEntity>& items() const { return data().lines; }
    int itemCount() const;
    double subtotal() const;
    /// False on a delivery platform, where coupon and points count 0.
    bool takesDiscounts() const;
    double couponDiscount() const;
    double totalAfterDiscount() const;
    double pointsDiscountAmount() const;
    bool isPaidLater() const;
    double serviceFee() const;
    /// Rounded only when it holds a service fee.
    double total() const;
    /// The payment type to record: "cash-card" with only one of the two amounts is that one.
    QString tenderedType() const;
    std::optional<Duration> pointsTokenAge() const;
    /// The lines as the server takes them.
    Json toOrderItems() const;
    HeldCartDetails captureHeldDetails() const;

    /// Merges the line into an equal one, or appends it.
    virtual void addItem(CartItemEntity line) = 0;
    /// 0 or less removes the line.
    virtual void updateQuantity(int index, int quantity) = 0;
    virtual void removeItem(int index) = 0;
    /// Keeps the order type, and the payment type unless it is a delivery platform.
    virtual void clearCart() = 0;
    virtual void refreshFromMenu() = 0;
    virtual void restoreHeld(QList<CartItemEntity> lines, HeldCartDetails details) = 0;

    virtual void setOrderType(QString orderType) = 0;
    virtual void setPaymentType(QString paymentType) = 0;
    virtual void setCashPaid(double amount) = 0;
    virtual void setNetworkPaid(double amount) = 0;
    virtual void setDineIn(std::optional<QString> floorId, std::optional<QString> tableId) = 0;
    virtual void setDineInServiceFee(double fee) = 0;
    virtual void setOrderNotes(std::optional<QString> notes) = 0;
    virtual void setUseNearpay(bool use) = 0;

    /// The same for every attempt to send this sale, until the cart is cleared or the key is reset.
    virtual QString idempotencyKey() = 0;
    virtual void setIdempotencyKey(QString key) = 0;
    virtual void resetIdempotencyKey() = 0;

    virtual void setCouponCode(std::optional<QString> code) = 0;
    virtual void clearCoupon() = 0;
    virtual Task<> applyCoupon() = 0;
    virtual Task<> selectCoupon(QString code) = 0;
    virtual Task<> fetchCoupons() = 0;

    virtual void setCustomerPhone(std::optional<QString> phone) = 0;
    virtual void setCustomerName(std::optional<QString> name) = 0;
    virtual Task<> findCustomer(QString countryCode) = 0;
    virtual Task<> requestPointsOTP(QString countryCode) = 0;
    virtual Task<> verifyPointsOTP(QString code) = 0;
    virtual Task<> resendPointsOTP() = 0;
    /// Switches points off, whatever the flag: only the server can switch them on.
    virtual void setUsePoints(bool use) = 0;
};

/// Makes carts besides the shared one, such as a table's next round. They follow neither the menu nor sign-outs.
struct PrivateCartFactory {
    std::function<std::unique_ptr<CartRepository>()> create;
};

} // namespace vantrel::cart
