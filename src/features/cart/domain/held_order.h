#pragma once

#include "features/cart/domain/cart_item_entity.h"

#include <QDateTime>
#include <QMap>

namespace vantrel::cart {

/// What a cart needs besides its lines to be restored.
struct HeldCartDetails {
    std::optional<QString> customerPhone;
    std::optional<QString> customerName;
    std::optional<QString> customerId;
    bool customerFound = false;
    bool isNameEnabled = false;
    double customerPoints = 0;
    double customerPointsValue = 0;
    double pointsTaxMultiplier = 1;

    // The customer's consent to spend points is never stored: it lasts only while the program runs.
    bool usePoints = false;
    bool pointsVerified = false;
    std::optional<QString> pointsToken;
    std::optional<QString> pointsCode;
    std::optional<QDateTime> pointsTokenAt;

    std::optional<QString> couponCode;
    double couponDiscount = 0;
    std::optional<Json> couponData;
    QString orderType = "pickup";
    std::optional<QString> orderNotes;
    std::optional<QString> dineInFloorId;
    std::optional<QString> dineInTableId;

    static HeldCartDetails fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const HeldCartDetails&) const = default;
};

/// For each `lineKey`, how many units the kitchen already has.
using KitchenSent = QMap<QString, int>;

/// A parked cart, or a table's tab kept on this device.
struct HeldOrder {
    QString id;
    /// Counts up on the device; 0 is not yet numbered.
    int number = 0;
    QList<CartItemEntity> items;
    double total = 0;
    int itemCount = 0;
    QDateTime createdAt;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> customerId;
    HeldCartDetails details;
    KitchenSent kitchenSent;
    std::optional<QString> tableNumber;
    std::optional<QString> floorNumber;
    /// The key of the cart that was parked. By it the server knows an order that it has booked already, as when the
    /// program died after the payment and before this entry was removed.
    std::optional<QString> idempotencyKey;

    QString title() const;

    /// Throws `JsonError`.
    static HeldOrder fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const HeldOrder&) const = default;
};

} // namespace vantrel::cart
