/*
 * Tells the service locator how to build the order history's remote source, repository, bloc and
 * answer store, and which of them are lazy or eager.
 */
#include "features/order_history/di/register_order_history.h"

#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "features/menu/domain/branch_repository.h"
#include "features/order_history/data/orders_repository_impl.h"
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/presentation/orders_bloc.h"
#include "features/orders/domain/orders_local_data_source.h"
#include "features/reports/domain/report_file_store.h"

namespace vantrel::order_history {

void registerOrderHistory(ServiceLocator& locator)
{
    locator.lazy<OrdersRemoteDataSource>(needs<ApiClient>);
    // Registered under the interface, so others ask for OrdersRepository; the types follow the
    // order of the constructor's parameters.
    locator.lazy<OrdersRepository, OrdersRepositoryImpl>(
        needs<OrdersRemoteDataSource, orders::OrdersLocalDataSource, reports::ReportFileStore, menu::BranchRepository,
              AppEventBus>);
    locator.eager<OrdersBloc>(needs<OrdersRepository>);
    locator.lazy<AnsweredOrders>(needs<OrdersRepository>);
}

} // namespace vantrel::order_history
