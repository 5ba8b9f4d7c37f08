#pragma once

#include "core/events/app_event_bus.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"

namespace vantrel::sync {
class SyncRepository;
}

namespace vantrel::cash_drawer {

/// Attaches an online order to the open drawer as soon as it becomes a paid sale, and counts the paid orders that
/// are left without a drawer once the offline queue has drained.
class CashDrawerOrderLinker {
public:
    CashDrawerOrderLinker(AppEventBus& bus, CashDrawerRepository& repository, sync::SyncRepository& queue);

    /// As of the last drain. A binding that reads this follows it.
    int unassignedCount() const { return unassignedCount_.get(); }
    const Stream<int>& onUnassignedChanged() const { return unassignedChanged_; }

private:
    Task<> onSale(OrderSaleRecorded sale);
    Task<> onSyncChanged();

    CashDrawerRepository& repository_;
    sync::SyncRepository& queue_;
    Var<int> unassignedCount_;
    Stream<int> unassignedChanged_;
    int lastPendingCount_ = -1;
    Subscription sales_;
    Subscription queueChanges_;
};

} // namespace vantrel::cash_drawer
