/*
 * Registers the services of the online orders with the locator and supplies the toast that reports
 * failed prints. The bloc takes the repository from the locator, while the auto printer is built
 * here by hand because it also needs that toast function. The locator must therefore be able to
 * supply the printer's eight services when this runs.
 */
#include "features/online_orders/di/register_online_orders.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/online_orders/data/menu_orders_repository_impl.h"
#include "features/online_orders/domain/menu_order_auto_printer.h"
#include "features/online_orders/presentation/menu_orders_bloc.h"
#include "features/orders/domain/orders_local_data_source.h"
#include "features/printer/domain/printer_repository.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"

namespace vantrel::online_orders {
namespace {

void showPrintFailure(const QString& message, const Callback& retry)
{
    // An empty `retry` leaves the button text empty too.
    AppToast::error(rootNavigatorKey, message, retry ? tr("retry")() : QString{}, retry);
}

} // namespace

void registerOnlineOrders(ServiceLocator& locator)
{
    locator.lazy<MenuOrdersRepository, MenuOrdersRepositoryImpl>(
        needs<ApiClient, AppSettingsRepository, AppEventBus, auth::AuthBloc, menu::BranchRepository,
              orders::OrdersLocalDataSource, Audio, Preferences>);
    locator.eager<MenuOrdersBloc>(needs<MenuOrdersRepository>);
    // The constructor subscribes to the bus, so an order accepted before this object exists is not
    // heard by it.
    locator.put(std::make_unique<MenuOrderAutoPrinter>(
        locator.get<AppSettingsRepository>(), locator.get<auth::AuthBloc>(), locator.get<menu::BranchRepository>(),
        locator.get<AppEventBus>(), locator.get<menu::MenuRepository>(), locator.get<printer::PrinterRepository>(),
        locator.get<SettingsRepository>(), locator.get<Preferences>(), showPrintFailure));
}

} // namespace vantrel::online_orders
