#pragma once

#include "features/cart/domain/cart_repository.h"
#include "features/orders/domain/order_model.h"
#include "features/tables/domain/floors.h"

namespace vantrel::checkout {

/// What the kitchen still lacks of a recalled held order.
struct HeldKitchenPart {
    /// Nothing when the kitchen already has every line.
    std::optional<orders::OrderModel> order;
    int number = 0;
};

/// The cart as it was when pay was pressed. The shared cart can change while the sale is on its way, so the request,
/// the queue entry and the receipt are all made from this.
struct Sale {
    cart::CartData cart;
    Json items;
    QString idempotencyKey;
    QString tenderedType;
    double subtotal = 0;
    double total = 0;
    double couponDiscount = 0;
    double serviceFee = 0;
    std::optional<QString> branchId;
    /// The branch's record, or null.
    Json branch;
    /// The floor and the table with their names; null without a table.
    Json dineIn;
    std::optional<HeldKitchenPart> heldKitchen;

    static Sale capture(cart::CartRepository& cart, std::optional<QString> branchId, Json branch,
                        const tables::Floors& floors);

    bool usesPoints() const;
    /// Nothing unless one is applied and counts.
    std::optional<QString> couponToSend() const;
    /// In E.164 form; empty without one.
    QString customerPhone() const;
    /// Throws while no delivery platform is picked.
    Json paymentData() const;
};

} // namespace vantrel::checkout
