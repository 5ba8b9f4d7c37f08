/*
 * Registers the checkout services with the locator, from the data source through repositories and
 * use case up to the blocs, and ties the cart to the payment state. Each registration lists by
 * type what it needs. The cart's bloc is fetched while this runs, so it must be registered
 * beforehand.
 */
#include "features/checkout/di/register_checkout.h"

#include "core/database/database_helper.h"
#include "core/network/connectivity_monitor.h"
#include "core/network/remote_image.h"
#include "core/settings/app_settings_repository.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/checkout/data/checkout_repository_impl.h"
#include "features/checkout/data/nearpay_repository_impl.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/checkout/presentation/nearpay_bloc.h"
#include "features/checkout/sale/sale_roads.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/service_locator.h"

namespace vantrel::checkout {

void registerCheckout(ServiceLocator& locator)
{
    locator.lazy<CheckoutRemoteDataSource>(needs<ApiClient>);
    // The interface comes first and the class behind it second, so others ask for
    // CheckoutRepository. The needs stand in the order of the constructor's parameters: remote,
    // then bus.
    locator.lazy<CheckoutRepository, CheckoutRepositoryImpl>(needs<CheckoutRemoteDataSource, AppEventBus>);
    locator.lazy<CreateOrderUseCase>(needs<CheckoutRepository>);
    locator.lazy<NearpayRepository, NearpayRepositoryImpl>(needs<CardTerminal, ApiClient, Preferences>);
    locator.eager<NearpayBloc>(needs<NearpayRepository>);

    // Built on first use: the roads need features that are registered after this one.
    locator.lazy<SalePrinting>(
        needs<printer::PrinterRepository, menu::MenuRepository, AppSettingsRepository, RemoteImage>);
    locator.lazy<SaleRoads::Collaborators>(
        needs<CreateOrderUseCase, NearpayRepository, SalePrinting, ConnectivityMonitor, DatabaseHelper,
              sync::SyncRepository, cart::CartRepository, cart::CartParking, cart::HeldOrdersRepository,
              cash_drawer::CashDrawerRepository, order_history::OrdersRepository, tables::TablesRepository>);
    // SaleRoads takes the whole bundle as its one dependency, so a further service for it is
    // listed in the registration above.
    locator.lazy<SaleRoads>(needs<SaleRoads::Collaborators>);
    locator.lazy<CheckoutBloc>(needs<cart::CartRepository, cart::HeldOrdersRepository, menu::BranchRepository,
                                     menu::MenuRepository, tables::TablesRepository, SaleRoads, AppEventBus>);

    // CheckoutBloc is fetched inside the callback, not here, because that would build the roads
    // too early. The flag is read afresh on each call. The lambda holds the locator by reference,
    // so the locator must live as long as the lock is used.
    locator.get<cart::CartBloc>().setPaymentLock(
        [&locator] { return locator.get<CheckoutBloc>().state().submitInFlight; });
}

} // namespace vantrel::checkout
