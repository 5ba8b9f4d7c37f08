#pragma once

#include "features/orders/domain/order_model.h"

namespace vantrel::kitchen {

/// How the kitchen sees an order, in the order it moves through them.
enum class KitchenStage { newOrder, preparing, ready };

/// From the order's progress alone, compared exactly: "finished" is ready, "preparing" is preparing, anything else new.
KitchenStage kitchenStageOf(const orders::OrderModel& order);

/// The progress word that moves an order on from `stage`: "preparing", "finished", then "received".
QString nextProgressOf(KitchenStage stage);

/// Whether an order belongs on the board at `now`: accepted, neither ended nor handed over, and of today or the last
/// six hours.
bool isActiveKitchenOrder(const orders::OrderModel& order, const QDateTime& now);
/// The same against the window's start in Unix seconds, worked out once for a whole list.
bool isActiveKitchenOrder(const orders::OrderModel& order, qint64 windowStart);
/// The earlier of today's local midnight and six hours ago.
qint64 boardWindowStart(const QDateTime& now);

} // namespace vantrel::kitchen
