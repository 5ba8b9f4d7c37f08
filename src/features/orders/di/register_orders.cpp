#include "features/orders/di/register_orders.h"

#include "features/orders/data/orders_repository_impl.h"
#include "features/orders/data/tables_data_source_impl.h"
#include "features/orders/data/tables_repository_impl.h"
#include "features/orders/domain/order_staff_names.h"
#include "features/orders/presentation/orders_bloc.h"
#include "features/orders/presentation/tables_bloc.h"
#include "platform/preferences.h"

namespace vantrel::orders {

void registerOrders(ServiceLocator& locator)
{
    locator.eager<TableCoupons>(needs<Preferences>);
    locator.eager<PendingTableFrees>(needs<Preferences>);

    locator.lazy<OrdersRemoteDataSource>(needs<ApiClient>);
    locator.lazy<OrdersLocalDataSource>(needs<DatabaseHelper>);
    locator.lazy<OrdersRepository, OrdersRepositoryImpl>(
        needs<OrdersRemoteDataSource, OrdersLocalDataSource, reports::ReportFileStore, menu::BranchRepository,
              AppEventBus>);
    locator.lazy<OrderStaffNames>();
    locator.lazy<TablesDataSource, TablesDataSourceImpl>(needs<ApiClient>);
    locator.lazy<TablesRepository, TablesRepositoryImpl>(
        needs<TablesDataSource, PendingTableFrees, TableCoupons, menu::BranchRepository, cart::HeldOrdersRepository,
              ConnectivityMonitor>);

    locator.eager<OrdersBloc>(needs<OrdersRepository>);
    locator.eager<TablesBloc>(needs<TablesRepository>);
}

} // namespace vantrel::orders
