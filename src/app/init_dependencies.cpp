/*
 * Fills `sl` and then joins features that do not include each other. The core services come first,
 * then the settings, then the features, and last the links between them, which are callbacks
 * handed from one feature to another. Most callbacks look their services up when they run, so they
 * see the branch, user or drawer of that moment and not of start-up.
 */
#include "app/init_dependencies.h"

#include "core/auth/till.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "core/network/server_health_monitor.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_bloc.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_bloc.h"
#include "core/settings/settings_repository.h"
#include "features/auth/di/register_auth.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/auth/presentation/landing.h"
#include "features/branch_shifts/di/register_branch_shifts.h"
#include "features/cart/di/register_cart.h"
#include "features/cart/presentation/panel/cart_action_bar.h"
#include "features/cash_drawer/di/register_cash_drawer.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/checkout/di/register_checkout.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/checkout/presentation/dialog/checkout_dialog.h"
#include "features/customer_display/di/register_customer_display.h"
#include "features/driver/di/register_driver.h"
#include "features/kitchen/di/register_kitchen.h"
#include "features/menu/di/register_menu.h"
#include "features/menu/domain/branch_repository.h"
#include "features/online_orders/di/register_online_orders.h"
#include "features/online_orders/presentation/menu_orders_screen.h"
#include "features/order_history/di/register_order_history.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/orders/di/register_orders.h"
#include "features/orders/domain/order_staff_names.h"
#include "features/printer/di/register_printer.h"
#include "features/reports/di/register_reports.h"
#include "features/shift/di/register_shift.h"
#include "features/shift/domain/blind_cash_count.h"
#include "features/sync/di/register_sync.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/di/register_tables.h"
#include "platform/preferences.h"
#include "runtime/service_locator.h"

namespace vantrel {
namespace {

// Each repository is registered before the bloc that needs it.
void registerSettings()
{
    sl.eager<AppSettingsRepository>(needs<Preferences>);
    sl.eager<SettingsRepository>(needs<Preferences>);
    sl.eager<AppSettingsBloc>(needs<AppSettingsRepository>);
    sl.eager<SettingsBloc>(needs<SettingsRepository>);
}

/// The order matters: a feature builds its state holders at once, from what those before it registered.
void registerFeatures()
{
    auth::registerAuth(sl);
    printer::registerPrinter(sl);
    // Gives no id while nobody is signed in, and also if the bloc is not registered, which is why
    // it uses find and tests the pointer.
    menu::registerMenu(sl, [] {
        const auto* auth = sl.find<auth::AuthBloc>();
        return auth && auth->state().user ? std::optional{auth->state().user->id} : std::nullopt;
    });
    cart::registerCart(sl);
    checkout::registerCheckout(sl);
    shift::registerShift(sl);
    branch_shifts::registerBranchShifts(sl);
    reports::registerReports(sl);
    orders::registerOrders(sl);
    // Only notes the chosen table for the checkout; nothing opens here. A later choice replaces an
    // earlier one.
    tables::registerTables(sl, [](const QString& floorId, const QString& tableId) {
        checkout::pendingCheckoutTable = checkout::TableChoice{floorId, tableId};
    });
    order_history::registerOrderHistory(sl);
    online_orders::registerOnlineOrders(sl);
    kitchen::registerKitchen(sl);
    driver::registerDriver(sl);
    sync::registerSync(sl);
    cash_drawer::registerCashDrawer(sl);
    customer_display::registerCustomerDisplay(sl);
}

// Both are functions and not values, so a change of branch or restaurant is seen at the next call.
void connectTill()
{
    sl.put(std::make_unique<TillSources>(TillSources{
        .branch = [] { return sl.get<menu::BranchRepository>().selectedRawBranch(); },
        .restaurant = [] { return sl.get<auth::AuthBloc>().state().restaurant; },
    }));
}

// Lets the sign-in ask whether a drawer is open without knowing the cash drawer feature.
void connectSignInToDrawer()
{
    sl.put(std::make_unique<auth::ActiveDrawerCheck>(auth::ActiveDrawerCheck{
        .run = [](std::optional<QString> branchId, Duration budget) -> Task<bool> {
            auto& drawers = sl.get<cash_drawer::CashDrawerRepository>();
            // The answer is read from what this load leaves in the repository, so the load has to
            // end first. The reference is held across the wait, so the repository must outlive it.
            co_await drawers.loadActiveDrawer({.branchId = std::move(branchId), .budget = budget});
            co_return drawers.hasActiveDrawer();
        },
    }));
}

void connectQueueToDrawer()
{
    // Unlike the sign-in check, which is given its branch, this takes the branch selected when the
    // reload runs. It sets no time budget, so the default applies.
    sl.get<sync::SyncRepository>().setDrawerReload([] {
        const auto branchId = sl.get<menu::BranchRepository>().selectedBranchId();
        return sl.get<cash_drawer::CashDrawerRepository>().loadActiveDrawer({.branchId = branchId});
    });
}

// The drawer's users serve as the staff list of the orders; only the id and the username are
// carried over.
Task<QList<orders::StaffMember>> loadStaff()
{
    const auto users = co_await sl.get<cash_drawer::CashDrawerRepository>().loadAvailableUsers();
    QList<orders::StaffMember> staff;
    for (const auto& user : users)
        staff.append({user.id, user.username});
    co_return staff;
}

} // namespace

// Takes ownership of all four services. They are put in place before the features, which build
// their state holders during registration.
void initDependencies(std::unique_ptr<ApiClient> api, std::unique_ptr<ConnectivityMonitor> connectivity,
                      std::unique_ptr<ServerHealthMonitor> health, std::unique_ptr<WebSocketClient> feed)
{
    sl.put(std::move(health));
    sl.put(std::move(api));
    sl.put(std::move(connectivity));
    sl.put(std::move(feed));
    sl.lazy<AppEventBus>();
    registerSettings();
    registerFeatures();
    // From here on the features must be registered: some of these links fetch a service at once,
    // such as the sync repository and the staff names.
    connectTill();
    connectSignInToDrawer();
    // True only while a drawer is active and hides its amounts; without a repository or an active
    // drawer the count is not blind.
    shift::setBlindCashCountSource([] {
        const auto* drawers = sl.find<cash_drawer::CashDrawerRepository>();
        return drawers && drawers->activeDrawer() && drawers->activeDrawer()->amountsHidden;
    });
    connectQueueToDrawer();
    cart::setCheckoutOpener(checkout::showCheckoutDialog);
    online_orders::setOrderDetailsOpener(
        [](QWidget* context, orders::OrderModel order) { order_history::openOrderDetails(context, std::move(order)); });
    // Only hands the loader over; no users are loaded here.
    sl.get<orders::OrderStaffNames>().setStaffLoader(loadStaff);
}

} // namespace vantrel
