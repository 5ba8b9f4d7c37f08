/*
 * Feeds damaged server answers to open screens and to the receipt printer, and checks that the
 * program gets through drawing and printing them. Each test takes a real answer, then serves one
 * altered copy after another with status 200, has the till read it again and repaints the window.
 * BadInputOnScreen works at the till's own pages with huge numbers. RoleScreensUnderDamagedKeys
 * runs one common loop over the roleScreens table, whose functions say how to fill, open and read
 * again each screen.
 */
#include "bad_input/bad_input_fixture.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/driver/domain/driver_repository.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "shared/navigation/navigator.h"
#include "support/checkout_driver.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/pos_driver.h"
#include "support/printing.h"
#include "support/shell_driver.h"

#include <QWidget>

namespace vantrel::test {
namespace {

/// The readers let huge numbers through, so these must also be drawn and printed.
class BadInputOnScreen : public Journey {
protected:
    // The drawer is opened on the server before the window exists, so the till finds it when the
    // user signs in. The tests may only touch the page once it is shown.
    void SetUp() override
    {
        Journey::SetUp();
        office.openDrawer();
        openWindow();
        signInAs();
        waitForPage(Routes::pos);
    }
};

TEST_F(BadInputOnScreen, TheMenu)
{
    const QString route = "GET /dashboard/menu";
    // With a product in the cart, the cart is drawn next to each damaged menu too.
    pos::addProduct(sample::hummus);
    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        // Status 200 makes the damaged body pass for a normal answer, so it reaches the code that
        // reads the menu instead of the handling of failed requests.
        office.failAlways(route, jsonAnswer(200, body));
        // Refusing the menu is as good as accepting it, so the result is not checked.
        succeeds(sl.get<menu::MenuRepository>().fetchMenuSilently(sample::mainBranch));
        // Unlike update(), repaint() draws before it returns, so a crash while drawing happens
        // under the body that caused it.
        window().repaint();
    });
}

TEST_F(BadInputOnScreen, AnOnlineOrder)
{
    const QString route = "GET /dashboard/orders";
    // Placed before the real answer is taken, so that the answer has an order whose numbers can
    // grow.
    office.placeOnlineOrder();
    online::openBoard();
    await(sl.get<online_orders::MenuOrdersRepository>().refresh());
    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        await(sl.get<online_orders::MenuOrdersRepository>().refresh());
        window().repaint();
    });
}

// The state is looked up at each call, so a wait that polls it sees the newest one.
const cash_drawer::CashDrawerState& drawerShown()
{
    return sl.get<cash_drawer::CashDrawerBloc>().state();
}

TEST_F(BadInputOnScreen, TheDrawerAndItsLedger)
{
    auto& drawer = sl.get<cash_drawer::CashDrawerRepository>();
    // Gives the ledger an entry, so its answer has an amount to damage.
    await(drawer.addManualMovement({.amount = 50, .notes = "Change"}));
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitForText(said("drawerOpened"));
    for (const QString route :
         {"GET /dashboard/cashier/cash-drawer", "GET /dashboard/cashier/cash-drawer/transactions"}) {
        SCOPED_TRACE(route.toStdString());
        // The cashier's own drawer, which only the cashier's token reaches.
        forEach(hugeNumbers(replyAsSent(office, route)), [&](const QByteArray& body) {
            // Taken before the tap. The loading flags may still be false right after it, so the
            // wait also needs a new request: with 4 asked before, it goes on until there are at
            // least 5 and both loads are done.
            const int asked = office.count(route);
            office.failAlways(route, jsonAnswer(200, body));
            tap("refresh");
            waitUntil(
                [&] { return office.count(route) > asked && !drawerShown().isLoading && !drawerShown().ledgerLoading; },
                "the drawer and its ledger");
            settle();
            window().repaint();
        });
        // Without this the damaged drawer would still be served while the ledger's answers are
        // tested.
        office.clearFaults();
    }
}

TEST_F(BadInputOnScreen, AReceipt)
{
    const QString route = "POST /dashboard/cashier/make-order";
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    // The option and the add-on give the receipt extra lines.
    pos::addProduct(sample::shawarma, {"option:0:0", "addon:0"});
    checkout::open();
    checkout::payCash();
    // The receipt of the undamaged sale must be out before jobs are counted below.
    receipts.awaitJob();

    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        // A sale that succeeds must print one more receipt, so after 1 job the wait is for 2. A
        // refused sale prints none, and waiting for it would only run out of time.
        const auto printed = receipts.jobs().size();
        if (BadInputFixture::sellHummus().success)
            receipts.awaitJob(printed + 1);
    });
}

/// A screen of another role, and the answer that fills it. Its views add figures up, so every kind of damaged key is
/// drawn, huge numbers among them.
struct RoleScreen {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only.
    const char* name;
    const char* user;
    // Names the answer to capture and also the one to replace. A * stands for the id of an order.
    const char* route;
    /// What the screen shows before the numbers grow.
    void (*prepare)(BackOffice&);
    /// Opens the screen once the user is signed in, and waits for its first read.
    void (*open)(BackOffice&);
    /// Reads the answer again, as the screen does.
    void (*reread)(BackOffice&);
};

// Books straight on the server, without the till, so the sale exists before a window is opened.
void bookSale(BackOffice& office)
{
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale(sample::shawarma));
}

/// The owner sells from a drawer of their own.
void bookOwnersSale(BackOffice& office)
{
    office.openDrawer(sample::owner);
    bookSale(office);
}

/// The details of the newest order in the history, which read it again once shown.
void openDetails(BackOffice& office)
{
    // Counted before the screen is pushed, because showing it sends the request that is waited
    // for.
    const int asked = office.count("GET /dashboard/cashier/orders/*");
    auto& history = sl.get<order_history::OrdersRepository>();
    await(history.fetchOrders());
    rootNavigatorKey->push(new order_history::OrderDetailsScreen(history.history().orders.first()));
    waitFor("orderDetailsScreen");
    waitUntil([&] { return office.count("GET /dashboard/cashier/orders/*") > asked; }, "the order read again");
    settle();
}

/// Sales through two delivery apps, whose figures the financial report adds up.
void sellThroughApps(BackOffice& office)
{
    // Makes three sales in all: this one in cash and one for each app in the loop.
    bookOwnersSale(office);
    for (const char* app : {"keeta", "jahez"}) {
        Json sale = sample::cashSale(sample::shawarma);
        // Replaces the whole payment object, so nothing of the cash payment is left in the sale.
        sale["paymentData"] = {{"type", app}};
        office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sale);
    }
}

// The fields follow the order of RoleScreen. The lambdas capture nothing, which lets them turn
// into plain function pointers.
const RoleScreen roleScreens[] = {
    {"Kitchen", sample::chef, "GET /dashboard/orders/chef", bookSale, [](BackOffice&) { waitForPage(Routes::kitchen); },
     [](BackOffice&) { await(sl.get<kitchen::KitchenRepository>().refresh()); }},
    {"Deliveries", sample::driver, "GET /dashboard/orders/driver",
     [](BackOffice& office) {
         // The order is already accepted, finished and assigned to the driver who signs in, so it
         // can appear in that driver's list.
         office.placeOnlineOrder(
             {.status = "accepted", .progress = "finished", .assignedDriver = sample::driver, .announce = false});
     },
     [](BackOffice&) { waitForPage(Routes::driver); },
     [](BackOffice&) { await(sl.get<driver::DriverRepository>().refresh()); }},
    {"OrdersHistory", sample::owner, "GET /dashboard/cashier/orders", bookOwnersSale,
     [](BackOffice&) {
         waitForPage(Routes::pos);
         rootNavigatorKey->pushNamed(Routes::orders);
         waitForPage(Routes::orders);
     },
     [](BackOffice&) { await(sl.get<order_history::OrdersRepository>().fetchOrders()); }},
    {"OrderDetails", sample::owner, "GET /dashboard/cashier/orders/*", bookOwnersSale,
     [](BackOffice& office) {
         waitForPage(Routes::pos);
         openDetails(office);
     },
     [](BackOffice& office) {
         // The old screen has to go first, or the wait in openDetails could find it instead of the
         // new one.
         rootNavigatorKey->pop();
         settle();
         openDetails(office);
     }},
    {"Reports", sample::owner, "GET /dashboard/reports/totals", sellThroughApps,
     [](BackOffice&) {
         waitForPage(Routes::pos);
         navigation::goTo("reports");
         waitForPage(Routes::reports);
         waitFor("report_financial");
     },
     [](BackOffice& office) {
         // The wait covers the request only. The test itself settles and repaints after each
         // reread.
         const int asked = office.count("GET /dashboard/reports/totals");
         tap("reportsRefresh");
         waitUntil([&] { return office.count("GET /dashboard/reports/totals") > asked; }, "the report");
     }},
};

// GoogleTest finds this through the namespace of RoleScreen and prints the name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const RoleScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

class RoleScreensUnderDamagedKeys : public Journey, public testing::WithParamInterface<RoleScreen> {};

TEST_P(RoleScreensUnderDamagedKeys, AreDrawn)
{
    const RoleScreen& screen = GetParam();
    navigation::skipOnboarding();
    // The data must be on the server before the sign-in, since some screens read it as soon as
    // they open.
    screen.prepare(office);
    openWindow();
    signInAs(screen.user);
    screen.open(office);
    // The answer is captured once, before the first fault is set, so each body differs from the
    // real one and not from the damaged one before it.
    forEach(keyMutations(replyAsSent(office, screen.route)), [&](const QByteArray& body) {
        office.failAlways(screen.route, jsonAnswer(200, body));
        screen.reread(office);
        settle();
        window().repaint();
    });
}

// Names each case after its screen, as in OfEachRole/RoleScreensUnderDamagedKeys.AreDrawn/Kitchen.
INSTANTIATE_TEST_SUITE_P(OfEachRole, RoleScreensUnderDamagedKeys, testing::ValuesIn(roleScreens),
                         [](const testing::TestParamInfo<RoleScreen>& screen) { return screen.param.name; });

} // namespace
} // namespace vantrel::test
