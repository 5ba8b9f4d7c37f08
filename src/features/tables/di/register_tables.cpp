#include "features/tables/di/register_tables.h"

#include "core/database/database_helper.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/tables/data/tables_data_source_impl.h"
#include "features/tables/data/tables_repository_impl.h"
#include "features/tables/presentation/tables_bloc.h"
#include "platform/preferences.h"

namespace vantrel::tables {

void registerTables(ServiceLocator& locator)
{
    locator.eager<TableCoupons>(needs<Preferences>);
    locator.eager<PendingTableFrees>(needs<Preferences>);
    locator.lazy<TablesDataSource, TablesDataSourceImpl>(needs<ApiClient>);
    locator.lazy<FloorsCache>(needs<DatabaseHelper>);
    locator.lazy<TablesRepository, TablesRepositoryImpl>(
        needs<TablesDataSource, FloorsCache, PendingTableFrees, TableCoupons, cart::HeldOrdersRepository,
              ConnectivityMonitor>);
    locator.eager<TablesBloc>(needs<TablesRepository>);
}

} // namespace vantrel::tables
