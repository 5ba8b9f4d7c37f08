#pragma once

#include "shared/kit/node.h"

namespace vantrel::order_history {

/// The rows of the offline queue, newest first, under the time of the last replay.
struct PendingOrdersTab : Node {
    PendingOrdersTab();
};

/// The connection, the last replay, the unsent rows and the button that replays them.
struct SyncStatusTab : Node {
    SyncStatusTab();
};

} // namespace vantrel::order_history
