#include "features/orders/di/register_orders.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/menu_repository.h"
#include "features/orders/data/menu_orders_repository_impl.h"
#include "features/orders/data/orders_repository_impl.h"
#include "features/orders/data/tables_data_source_impl.h"
#include "features/orders/data/tables_repository_impl.h"
#include "features/orders/domain/menu_order_auto_printer.h"
#include "features/orders/domain/order_staff_names.h"
#include "features/orders/presentation/menu_orders_bloc.h"
#include "features/orders/presentation/orders_bloc.h"
#include "features/orders/presentation/tables_bloc.h"
#include "platform/preferences.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"

namespace vantrel::orders {
namespace {

void showPrintFailure(const QString& message, const Callback& retry)
{
    AppToast::error(rootNavigatorKey, message, retry ? tr("retry")() : QString{}, retry);
}

void registerMenuOrders(ServiceLocator& locator)
{
    locator.lazy<MenuOrdersRepository, MenuOrdersRepositoryImpl>(
        needs<ApiClient, AppSettingsRepository, AppEventBus, auth::AuthBloc, menu::BranchRepository,
              OrdersLocalDataSource, Audio>);
    locator.eager<MenuOrdersBloc>(needs<MenuOrdersRepository>);
    locator.put(std::make_unique<MenuOrderAutoPrinter>(
        locator.get<AppSettingsRepository>(), locator.get<auth::AuthBloc>(), locator.get<menu::BranchRepository>(),
        locator.get<AppEventBus>(), locator.get<menu::MenuRepository>(), locator.get<printer::PrinterRepository>(),
        locator.get<SettingsRepository>(), locator.get<Preferences>(), showPrintFailure));
}

} // namespace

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
    registerMenuOrders(locator);
}

} // namespace vantrel::orders
