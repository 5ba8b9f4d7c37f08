/*
 * Registers the offline queue and the state holder that mirrors it as eager services, each with
 * the dependencies its constructor takes.
 */
#include "features/sync/di/register_sync.h"

#include "features/sync/data/sync_repository_impl.h"
#include "features/sync/presentation/sync_bloc.h"

namespace vantrel::sync {

void registerSync(ServiceLocator& locator)
{
    locator.eager<SyncRepository, SyncRepositoryImpl>(needs<ApiClient, ConnectivityMonitor, DatabaseHelper>);
    locator.eager<SyncBloc>(needs<SyncRepository>);
}

} // namespace vantrel::sync
