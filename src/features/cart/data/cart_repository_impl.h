#pragma once

#include "features/cart/domain/cart_remote_data_source.h"
#include "features/cart/domain/cart_repository.h"

namespace vantrel {
class AppEventBus;
}

namespace vantrel::menu {
class MenuRepository;
}

namespace vantrel::cart {

/// The lines and the tender are in cart_repository_impl.cpp; the rest is in cart_coupons.cpp, cart_customer.cpp and
/// cart_points.cpp.
class CartRepositoryImpl : public CartRepository {
public:
    struct Collaborators {
        CartRemoteDataSource& remote;
        std::function<std::optional<QString>()> branchId;
        Callback onItemAdded;
        /// With it, a sign-out clears the cart.
        AppEventBus* eventBus = nullptr;
        /// With it, the lines follow the menu.
        const menu::MenuRepository* menu = nullptr;
    };

    explicit CartRepositoryImpl(Collaborators collaborators);

    const CartData& data() const override { return cart_; }
    const Stream<>& changes() const override { return changes_; }

    void addItem(CartItemEntity line) override;
    void updateQuantity(int index, int quantity) override;
    void removeItem(int index) override { updateQuantity(index, 0); }
    void clearCart() override;
    void refreshFromMenu() override;
    void restoreHeld(QList<CartItemEntity> lines, HeldCartDetails details) override;

    void setOrderType(QString orderType) override { set(cart_.orderType, orderType); }
    void setPaymentType(QString paymentType) override { set(cart_.paymentType, paymentType); }
    void setCashPaid(double amount) override { set(cart_.cashPaid, amount); }
    void setNetworkPaid(double amount) override { set(cart_.networkPaid, amount); }
    void setDineIn(std::optional<QString> floorId, std::optional<QString> tableId) override;
    void setDineInServiceFee(double fee) override { set(cart_.dineInServiceFee, fee); }
    void setOrderNotes(std::optional<QString> notes) override { set(cart_.orderNotes, notes); }
    void setUseNearpay(bool use) override { set(cart_.useNearpay, use); }

    QString idempotencyKey() override;
    void setIdempotencyKey(QString key) override { idempotencyKey_ = std::move(key); }
    void resetIdempotencyKey() override { idempotencyKey_.reset(); }

    void setCouponCode(std::optional<QString> code) override;
    void clearCoupon() override { setCouponCode(std::nullopt); }
    Task<> applyCoupon() override;
    Task<> selectCoupon(QString code) override;
    Task<> fetchCoupons() override;

    void setCustomerPhone(std::optional<QString> phone) override;
    void setCustomerName(std::optional<QString> name) override { set(cart_.customerName, name); }
    Task<> findCustomer(QString countryCode) override;

    Task<> requestPointsOTP(QString countryCode) override;
    Task<> verifyPointsOTP(QString code) override;
    Task<> resendPointsOTP() override;
    void setUsePoints(bool use) override;

private:
    /// How one call to the server ends. Neither handler runs when the answer has been overtaken.
    struct Outcome {
        std::function<bool()> isCurrent;
        std::function<void(const Json& answer)> onAnswer;
        std::function<void(const std::exception& failure)> onFailure;
    };

    template <typename T>
    void set(T& field, T value)
    {
        field = std::move(value);
        changes_.emit();
    }

    /// Shows the call as running through `busy`, and announces its start and its end.
    Task<> runCall(bool CartData::* busy, Task<Json> call, Outcome outcome);
    /// Whether any line changed.
    bool rebindToMenu();

    bool hasCouponCode() const;
    void takeCouponAnswer(const Json& answer);
    void refuseCoupon(const QString& reason);
    void repriceCoupon();
    void dropCouponForPoints();

    bool hasCustomerPhone() const;
    void takeCustomerAnswer(const Json& answer, const QString& searchedPhone);

    Task<> runPointsCall(Task<Json> call, Outcome outcome);
    std::function<bool()> whileTokenIsCurrent() const;
    void takeVerification(const Json& answer, const QString& code);
    void takeResend(const Json& answer);
    void refuseCode(const Json& answer, const QString& fallback);
    void failCode(const std::exception& failure, const QList<int>& deadTokenStatuses, const QString& fallback);
    void keepPointsToken(std::optional<QString> token);
    void expirePointsToken();
    void enablePoints();
    void resetPoints();
    void startResendCooldown(int seconds);
    void cancelResendCooldown();

    CartRemoteDataSource& remote_;
    std::function<std::optional<QString>()> branchId_;
    Callback onItemAdded_;
    const menu::MenuRepository* menu_;

    CartData cart_;
    std::optional<QString> idempotencyKey_;
    // Each goes up whenever an answer still on its way would no longer apply.
    quint64 couponSeq_ = 0;
    quint64 customerSeq_ = 0;
    quint64 pointsSeq_ = 0;
    Timer repriceTimer_;
    Timer resendTimer_;

    Stream<> changes_;
    Subscription signOuts_;
    Subscription menuChanges_;
    /// A table's cart ends with its screen, perhaps while a call is under way.
    QObject lifetime_;
};

} // namespace vantrel::cart
