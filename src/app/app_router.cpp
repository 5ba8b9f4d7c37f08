/*
 * Turns a route name into a newly built page. Both public functions read the same table, so a name
 * that one knows is known to the other. Each entry is a plain function that takes the route's
 * arguments; most entries ignore them, and the one-time code and shift detail pages each read one
 * value.
 */
#include "app/app_router.h"

#include "app/splash_screen.h"
#include "features/auth/presentation/apps/apps_screen.h"
#include "features/auth/presentation/sign_in/branch_selection_screen.h"
#include "features/auth/presentation/sign_in/login_screen.h"
#include "features/auth/presentation/sign_in/otp_screen.h"
#include "features/cash_drawer/presentation/attach_orders_screen.h"
#include "features/cash_drawer/presentation/close/close_cash_drawer_screen.h"
#include "features/cash_drawer/presentation/history/drawers_history_screen.h"
#include "features/cash_drawer/presentation/home/cash_drawer_screen.h"
#include "features/checkout/presentation/nearpay_settings_screen.h"
#include "features/dine_in/presentation/floor_plan/tables_screen.h"
#include "features/driver/presentation/driver_orders_screen.h"
#include "features/kitchen/presentation/screens/kitchen_screen.h"
#include "features/online_orders/presentation/menu_orders_screen.h"
#include "features/order_history/presentation/orders_screen.h"
#include "features/reports/presentation/page/reports_screen.h"
#include "features/selling/presentation/pos_screen.h"
#include "features/settings/presentation/device/app_settings_screen.h"
#include "features/settings/presentation/printers/printer_settings_screen.h"
#include "features/shift/presentation/screens/close_shift_screen.h"
#include "features/shift/presentation/screens/shift_detail_screen.h"
#include "features/shift/presentation/screens/shift_management_screen.h"
#include "shared/kit/label.h"
#include "shared/navigation/routes.h"

namespace vantrel {
namespace {

using PageBuilder = Node (*)(const RouteArguments&);

// Gives a screen without constructor arguments the signature that the table stores. The route's
// arguments are dropped here, so a screen that needs one gets a builder of its own, like the two
// below.
template <typename Screen>
Node page(const RouteArguments&)
{
    return new Screen;
}

// The key is a bare string that the compiler cannot check: whoever pushes this route must spell it
// the same way.
Node otpPage(const RouteArguments& arguments)
{
    return new auth::OtpScreen(arguments.value("activateToken"));
}

Node shiftDetailPage(const RouteArguments& arguments)
{
    return new shift::ShiftDetailScreen(arguments.value("shiftId"));
}

// Built on the first call and not at program start, so it does not depend on the order in which
// the globals of other files are initialised.
const QHash<QString, PageBuilder>& pages()
{
    // A screen can be reached by name only if it is entered here. Of two entries with the same
    // name, the later one would win without a warning.
    static const QHash<QString, PageBuilder> table{
        {Routes::splash, page<SplashScreen>},
        {Routes::login, page<auth::LoginScreen>},
        {Routes::otp, otpPage},
        {Routes::branchSelection, page<auth::BranchSelectionScreen>},
        {Routes::menuOrders, page<online_orders::MenuOrdersScreen>},
        {Routes::kitchen, page<kitchen::KitchenScreen>},
        {Routes::driver, page<driver::DriverOrdersScreen>},
        {Routes::orders, page<order_history::OrdersScreen>},
        {Routes::tables, page<dine_in::TablesScreen>},
        {Routes::appSettings, page<settings::AppSettingsScreen>},
        {Routes::printerSettings, page<settings::PrinterSettingsScreen>},
        {Routes::apps, page<auth::AppsScreen>},
        {Routes::cashDrawer, page<cash_drawer::CashDrawerScreen>},
        {Routes::closeCashDrawer, page<cash_drawer::CloseCashDrawerScreen>},
        {Routes::attachOrders, page<cash_drawer::AttachOrdersScreen>},
        {Routes::drawersHistory, page<cash_drawer::DrawersHistoryScreen>},
        {Routes::nearpaySettings, page<checkout::NearpaySettingsScreen>},
        {Routes::pos, page<selling::PosScreen>},
        {Routes::shifts, page<shift::ShiftManagementScreen>},
        {Routes::closeShift, page<shift::CloseShiftScreen>},
        {Routes::shiftDetail, shiftDetailPage},
        {Routes::reports, page<reports::ReportsScreen>},
    };
    return table;
}

} // namespace

Node AppRouter::generateRoute(const QString& name, const RouteArguments& arguments)
{
    // For an unknown name value() gives a null function pointer, so one lookup both finds the
    // builder and tells whether there is one.
    if (const PageBuilder build = pages().value(name))
        return build(arguments);
    return Center{Label{"Page not found"}};
}

// Answers without building a page. As generateRoute gives a page for an unknown name too, this is
// the way to tell the two cases apart.
bool AppRouter::hasRoute(const QString& name)
{
    return pages().contains(name);
}

} // namespace vantrel
