#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"

namespace vantrel::orders {

/// Where an order came from, and its type. Empty when neither is known.
struct OrderSourceChip : Node {
    OrderSourceChip(const std::optional<QString>& source, const std::optional<QString>& type);

    static OrderSourceChip of(const OrderModel& order) { return {order.orderSource, order.type}; }
};

} // namespace vantrel::orders
