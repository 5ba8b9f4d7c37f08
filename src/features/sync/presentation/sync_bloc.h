#pragma once

#include "features/sync/domain/sync_repository.h"
#include "runtime/bloc.h"

namespace vantrel::sync {

struct SyncState {
    bool isSyncing = false;
    std::optional<QDateTime> lastSyncTime;
    int pendingCount = 0;
    QList<PendingOrderInfo> pendingOrders;

    static SyncState fromRepository(const SyncRepository& repository);

    int unsyncedCount() const;
    /// Some row waits for a person.
    bool needsAttention() const;
    bool hasRetryable() const;

    bool operator==(const SyncState&) const = default;
};

struct SyncRequested {};
struct SyncPendingOrdersLoaded {};
/// Added by the state holder itself.
struct SyncRepoChanged {};

using SyncEvent = std::variant<SyncRequested, SyncPendingOrdersLoaded, SyncRepoChanged>;

/// Mirrors the offline queue. To retry or delete a row, screens call the repository.
class SyncBloc : public Bloc<SyncEvent, SyncState> {
public:
    explicit SyncBloc(SyncRepository& repository);

private:
    void handle(SyncEvent event) override;
    Task<> on(SyncRequested);
    Task<> on(SyncPendingOrdersLoaded);
    void on(SyncRepoChanged);

    SyncRepository& repository_;
    Subscription watch_;
};

} // namespace vantrel::sync
