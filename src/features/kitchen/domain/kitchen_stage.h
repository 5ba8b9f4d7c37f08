#pragma once

#include "core/utils/dates.h"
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
/// The same in a board window worked out once for a whole list.
bool isActiveKitchenOrder(const orders::OrderModel& order, const BoardWindow& window);

} // namespace vantrel::kitchen
