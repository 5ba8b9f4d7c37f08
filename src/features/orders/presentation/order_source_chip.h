#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::orders {

/// The parts of the chip below, for a view that paints it: the source, then the type, each an icon and a text.
struct OrderSourceLook {
    struct Part {
        Icons icon;
        QString key;
        int weight;
    };
    Color ink;
    Color fill;
    std::optional<Part> source;
    std::optional<Part> type;
};
/// None when neither is known.
std::optional<OrderSourceLook> orderSourceLook(const std::optional<QString>& source,
                                               const std::optional<QString>& type);

/// Where an order came from, and its type. Empty when neither is known.
struct OrderSourceChip : Node {
    OrderSourceChip(const std::optional<QString>& source, const std::optional<QString>& type);

    static OrderSourceChip of(const OrderModel& order) { return {order.orderSource, order.type}; }
};

} // namespace vantrel::orders
