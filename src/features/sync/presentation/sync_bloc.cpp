/*
 * Turns the repository's change notices into fresh snapshots of the queue for the screens. A
 * notice is added as an event like the others, and handling it copies the repository's present
 * state. The two requests only start work in the repository, and their effect comes back as
 * further notices.
 */
#include "features/sync/presentation/sync_bloc.h"

namespace vantrel::sync {

SyncState SyncState::fromRepository(const SyncRepository& repository)
{
    return {
        .isSyncing = repository.isSyncing(),
        .lastSyncTime = repository.lastSyncTime(),
        .pendingCount = repository.pendingCount(),
        .pendingOrders = repository.pendingOrders(),
    };
}

int SyncState::unsyncedCount() const
{
    return static_cast<int>(std::ranges::count_if(pendingOrders, &PendingOrderInfo::isUnsynced));
}

bool SyncState::needsAttention() const
{
    // A failed row counts from its 5th failure; with 4 it is still retried without help. A row
    // that needs review counts at once.
    return std::ranges::any_of(pendingOrders, &PendingOrderInfo::isStuck);
}

bool SyncState::hasRetryable() const
{
    return std::ranges::any_of(pendingOrders, &PendingOrderInfo::isRetryable);
}

SyncBloc::SyncBloc(SyncRepository& repository)
    : repository_(repository), watch_(repository.changes().listen([this] { add(SyncRepoChanged{}); }))
{}

void SyncBloc::handle(SyncEvent event)
{
    dispatch(event, [this](auto e) { return on(e); });
}

Task<> SyncBloc::on(SyncRequested)
{
    return repository_.syncPendingOrders();
}

Task<> SyncBloc::on(SyncPendingOrdersLoaded)
{
    return repository_.loadPendingOrders();
}

void SyncBloc::on(SyncRepoChanged)
{
    emit(SyncState::fromRepository(repository_));
}

} // namespace vantrel::sync
