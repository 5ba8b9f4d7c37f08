#pragma once

#include "features/cart/domain/cart_item_entity.h"
#include "shared/kit/node.h"

namespace vantrel::cart {

/// One line of any cart, named "line_" and its product's id. It only asks; its owner changes the cart.
struct CartLine : Node {
    struct Options {
        Prop<CartItemEntity> line;
        /// Prices are those of this payment type.
        Prop<QString> paymentType;
        Prop<int> maxQuantity;
        /// 0 for the minus key at a quantity of 1.
        std::function<void(int)> onQuantity;
        Callback onRemove;
    };

    explicit CartLine(const Options& options);
};

} // namespace vantrel::cart
