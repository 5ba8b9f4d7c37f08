#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"

namespace vantrel::orders {

/// What was ordered: each line with its choices, its note and its amount.
Node menuOrderLines(const QList<OrderItemModel>& items);

} // namespace vantrel::orders
