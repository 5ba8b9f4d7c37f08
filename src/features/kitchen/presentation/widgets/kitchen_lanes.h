#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/task.h"
#include "shared/kit/node.h"

#include <memory>

namespace vantrel::kitchen {

/// The three lanes, in their order: new, preparing, ready.
struct LaneLook {
    const char* titleKey;
    Prop<Color> color;
};
const std::array<LaneLook, 3>& laneLooks();

/// What the board keeps of its cards while its screen lives: laid out, painted and spoken, by lane. Only a cache: every
/// entry is checked against what the card must show before it is used.
struct KitchenCardStore;
std::shared_ptr<KitchenCardStore> makeKitchenCardStore();

/// What every part of the board reads.
struct BoardInputs {
    /// A lane's orders as shown: filtered, newest first. Read often, so it is kept, not worked out.
    std::function<const QList<orders::OrderModel>&(int lane)> laneOrders;
    std::function<int(const QString& id)> boardNumber;
    /// Unix seconds, replaced every second.
    Prop<qint64> clock;
    Prop<int> amberSeconds;
    Prop<int> redSeconds;
    Prop<bool> isLoading;
    Prop<bool> showBranch;
    /// Empty when the user may not move orders on.
    std::function<void(const orders::OrderModel&)> onBump;
    std::function<Task<>()> onRefresh;
    /// Kept across a change of tab or layout; without it each lane keeps its own.
    std::shared_ptr<KitchenCardStore> cards;
};

/// One lane as a grid of cards of a fixed height, or as a list of cards as tall as their content.
Node kitchenGrid(const BoardInputs& inputs, int lane, bool listMode);
/// The three lanes side by side, or scrolling sideways when the window is narrow.
Node kitchenColumnsBody(const BoardInputs& inputs);
Node kitchenEmptyLane(Prop<bool> isLoading);
/// What the card colours mean, at the set thresholds.
Node waitLegend(Prop<int> amberMinutes, Prop<int> redMinutes);
/// A lane's count on its tinted pill.
Node laneCount(Prop<int> count, Prop<Color> color);

} // namespace vantrel::kitchen
