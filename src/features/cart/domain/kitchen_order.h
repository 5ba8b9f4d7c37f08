#pragma once

#include "features/cart/domain/cart_item_entity.h"
#include "features/orders/domain/order_model.h"

namespace vantrel::cart {

/// A line as a kitchen ticket shows it.
orders::OrderItemModel kitchenItemOf(const CartItemEntity& line);

struct HeldKitchenTicketContent {
    /// The kitchen already has part of this order.
    bool isAddition = false;
    std::optional<QString> customerName;
    /// Null without a table.
    Json dineIn;
    QList<CartItemEntity> lines;
    int number = 0;
    QString orderType;
};

/// The order record that prints those lines of a held order.
orders::OrderModel heldKitchenOrder(const HeldKitchenTicketContent& content);

} // namespace vantrel::cart
