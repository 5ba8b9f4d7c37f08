/*
 * Registers the orders services: the local data source under its base type, with `DatabaseHelper`
 * as its need, and `OrderStaffNames`.
 */
#include "features/orders/di/register_orders.h"

#include "core/database/database_helper.h"
#include "features/orders/data/orders_local_data_source_impl.h"
#include "features/orders/domain/order_staff_names.h"

namespace vantrel::orders {

void registerOrders(ServiceLocator& locator)
{
    locator.lazy<OrdersLocalDataSource, OrdersLocalDataSourceImpl>(needs<DatabaseHelper>);
    locator.lazy<OrderStaffNames>();
}

} // namespace vantrel::orders
