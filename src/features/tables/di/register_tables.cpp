/*
 * Tells the service locator how to build the table feature's stores, data source, repository, bloc
 * and use cases. Entries whose constructors take only services list them with `needs`; two carry a
 * factory of their own because one argument is a callback. Objects that share state, such as the
 * queued table frees used by both the repository and the table operations, are reached through the
 * locator by type.
 */
#include "features/tables/di/register_tables.h"

#include "core/database/database_helper.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "features/tables/data/tables_data_source_impl.h"
#include "features/tables/data/tables_repository_impl.h"
#include "features/tables/domain/held_card_charges.h"
#include "features/tables/domain/table_rounds.h"
#include "features/tables/presentation/table_operations.h"
#include "features/tables/presentation/tables_bloc.h"
#include "platform/preferences.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/app_toast.h"

namespace vantrel::tables {

void registerTables(ServiceLocator& locator, TableOperations::HandToCheckout handToCheckout)
{
    locator.eager<TableCoupons>(needs<Preferences>);
    locator.eager<PendingTableFrees>(needs<Preferences>);
    // Its charges live in memory alone, so whoever holds, looks up or releases a charge must use
    // this registered object; a second instance would know nothing of them.
    locator.eager<HeldCardCharges>();
    locator.lazy<TablesDataSource, TablesDataSourceImpl>(needs<ApiClient>);
    locator.lazy<FloorsCache>(needs<DatabaseHelper>);
    locator.lazy<TablesRepository, TablesRepositoryImpl>(
        needs<TablesDataSource, FloorsCache, PendingTableFrees, TableCoupons, cart::HeldOrdersRepository,
              ConnectivityMonitor>);
    locator.eager<TablesBloc>(needs<TablesRepository>);
    // Built by hand because the last argument is a callback, not a service: the ticket only hands
    // over a message, and the toast is shown through the root navigator's key instead of a
    // screen's.
    locator.lazy<RoundKitchenTicket>([&] {
        return std::make_unique<RoundKitchenTicket>(
            locator.get<printer::PrinterRepository>(), locator.get<menu::MenuRepository>(),
            locator.get<SettingsRepository>(),
            [](const QString& message) { AppToast::error(rootNavigatorKey, message); });
    });
    // The callback is moved into the factory so that it outlives this function's parameter. The
    // factory passes on a copy, which leaves its own intact however often it runs.
    locator.lazy<TableOperations>([&locator, handToCheckout = std::move(handToCheckout)] {
        return std::make_unique<TableOperations>(locator.get<TablesRepository>(), locator.get<menu::BranchRepository>(),
                                                 locator.get<cart::HeldOrdersRepository>(),
                                                 locator.get<cart::CartParking>(), locator.get<cart::CartRepository>(),
                                                 locator.get<PendingTableFrees>(), handToCheckout);
    });
    locator.lazy<SendTableRoundUseCase>(needs<TablesRepository, RoundKitchenTicket, AppSettingsRepository>);
}

} // namespace vantrel::tables
