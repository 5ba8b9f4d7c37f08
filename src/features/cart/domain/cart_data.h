#pragma once

#include "features/cart/domain/cart_item_entity.h"

#include <QDateTime>

namespace vantrel::cart {

struct CartCustomer {
    std::optional<QString> customerName;
    /// As typed, without blanks.
    std::optional<QString> customerPhone;
    std::optional<QString> customerId;
    double customerPoints = 0;
    /// What the points are worth before tax.
    double pointsValue = 0;
    double taxMultiplier = 1;
    bool customerFound = false;
    bool isSearchingCustomer = false;
    bool isNameEnabled = false;
    std::optional<QString> customerError;
};

struct CartCoupon {
    /// As typed; `couponCodeToSend` gives what the server expects.
    std::optional<QString> couponCode;
    double couponDiscountValue = 0;
    /// The server's answer. The coupon counts as applied while this is present.
    std::optional<Json> couponData;
    bool isApplyingCoupon = false;
    std::optional<QString> couponError;
};

struct CartPoints {
    bool usePoints = false;
    bool pointsVerified = false;
    bool pointsBusy = false;
    std::optional<QString> pointsToken;
    std::optional<QString> pointsCode;
    std::optional<QString> pointsError;
};

/// Everything about the sale being built.
struct CartData : CartCustomer, CartCoupon, CartPoints {
    QList<CartItemEntity> lines;

    /// The restaurant's coupons, as the server lists them.
    QList<Json> coupons;
    bool isLoadingCoupons = false;

    std::optional<QDateTime> pointsTokenAt;
    /// Seconds until the one-time code may be sent again.
    int resendRemaining = 0;

    /// "pickup" or "internal" (dine-in).
    QString orderType = "pickup";
    QString paymentType = "cash";
    double cashPaid = 0;
    double networkPaid = 0;
    double dineInServiceFee = 0;
    std::optional<QString> orderNotes;
    std::optional<QString> floorId;
    std::optional<QString> tableId;
    bool useNearpay = false;

    // Each group as a whole, to reset it.
    CartCustomer& customer() { return *this; }
    CartCoupon& coupon() { return *this; }
    CartPoints& points() { return *this; }
};

} // namespace vantrel::cart
