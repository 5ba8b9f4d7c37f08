/*
 * Checks where the side rail and the drawer lead, which items each role sees, what signing out
 * ends, and how the customer fields follow the cart. EveryRoute builds a bare window whose
 * navigator claims to have any route, so a list depends on the role and the window size alone.
 * Navigation runs the program itself through Journey, with the routes it really has.
 */
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/cart_repository.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/shell/presentation/mobile_drawer.h"
#include "features/shell/presentation/side_menu.h"
#include "features/sync/domain/sync_repository.h"
#include "platform/preferences.h"
#include "shared/app_window.h"
#include "shared/ui.h"
#include "support/journey.h"
#include "support/shell_driver.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::shell {
namespace {

using namespace test;

/// A window that has every route, also of the screens that this program lacks.
class EveryRoute : public TillFixture {
protected:
    // The window goes first, while what its widgets were built on is still there.
    void TearDown() override
    {
        window_.reset();
        TillFixture::TearDown();
    }

    // Builds a new window for each size and drops the old one beforehand, so two navigators are
    // never alive together. Below the desktop size the items are read from the drawer, which has
    // to be opened first.
    QString itemsAt(QSize size)
    {
        window_.reset();
        window_ = std::make_unique<AppWindow>();
        rootNavigatorKey = new Navigator({pageFor, [](const QString&) { return true; }});
        Node{rootNavigatorKey.data()}.expanded().attachTo(window_.get());
        window_->resize(size);
        window_->show();
        rootNavigatorKey->pushNamed(Routes::pos);
        if (size != desktopWindow)
            MobileDrawer::show(rootNavigatorKey);
        return navigation::items().join(' ');
    }

private:
    // Gives the same page for any route name. The rail is left out when the window is compact.
    static Node pageFor(const QString&, const RouteArguments&)
    {
        return Row{When{[] { return !isCompact(); }, SideMenu{}}, Spacer{}}.align(Align::stretch);
    }

    std::unique_ptr<AppWindow> window_;
};

TEST_F(EveryRoute, EachRoleSeesItsOwnItems)
{
    // The middle text is for wide windows and the last for phones. They differ only for the owner,
    // whose reports move behind kitchen and delivery on a phone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"owner", "reports kitchen delivery", "kitchen delivery reports"},
        {"cashier", "kitchen delivery", "kitchen delivery"},
        {"waiter", "kitchen", "kitchen"},
    };
    const QString list = "pos tables orders menuOrders %1 settings logout";
    for (const auto& [role, wide, onPhone] : cases) {
        SCOPED_TRACE(role);
        signIn(role);
        EXPECT_EQ(itemsAt(desktopWindow), list.arg(wide));
        // The edge lies between 600 and 599 pixels: at 600 the drawer still has the wide order and
        // the customer fields, at 599 it has neither.
        EXPECT_EQ(itemsAt({600, 1000}), list.arg(wide));
        EXPECT_TRUE(find("customerPhone"));
        EXPECT_EQ(itemsAt({599, 1000}), list.arg(onPhone));
        EXPECT_FALSE(find("customerPhone"));
        EXPECT_EQ(find("changeBranch") != nullptr, role == QString{"owner"});
        signOut();
    }
}

class Navigation : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        office.openDrawer();
    }

    void openAt(QSize size)
    {
        openWindow(size);
        signInAs();
    }

    // Only the presence of the key counts, so logging out has to remove it. A stored false would
    // still read as logged in.
    static bool terminalIsLoggedIn() { return sl.get<Preferences>().contains("nearpay_logged_in"); }
};

TEST_F(Navigation, LeadsOnlyToScreensThatExistAndCountsNewOnlineOrders)
{
    openAt(desktopWindow);
    // Compared with the route itself, so the check holds whether or not the program has a kitchen
    // screen.
    EXPECT_EQ(navigation::items().contains("kitchen"), rootNavigatorKey->hasRoute(Routes::kitchen));
    EXPECT_FALSE(find("nav_menuOrders/badge"));

    office.placeOnlineOrder();
    office.placeOnlineOrder();
    await(sl.get<online_orders::MenuOrdersRepository>().refresh());
    EXPECT_EQ(textOf("nav_menuOrders/badge"), "2");

    // The same pointer afterwards means that the rail stayed in place and was not built anew for
    // the next page.
    const QWidget* const rail = find("sideMenu");
    navigation::goTo("pos");
    EXPECT_EQ(find("sideMenu"), rail);

    resize(phoneWindow);
    navigation::goTo("menuOrders");
    // On a phone the screen is put on top of the sales page, so Escape leads back to the page with
    // the drawer button.
    EXPECT_EQ(pageNames(), (QStringList{Routes::pos, Routes::menuOrders}));
    press(Qt::Key_Escape);
    EXPECT_TRUE(find("openDrawer"));
}

TEST_F(Navigation, SignOutCountsTheUnsentSalesAndTheRailLogsTheTerminalOut)
{
    openAt(desktopWindow);
    await(sl.get<Preferences>().setBool("nearpay_logged_in", true));
    navigation::goTo("logout");
    EXPECT_EQ(textOf("dialogMessage"), said("logoutConfirm"));
    tap("dialogCancel");
    EXPECT_TRUE(terminalIsLoggedIn());

    // Offline, the three queued sales stay unsent, so the question has to name them before the
    // usual text.
    setOnline(false);
    for (const char* id : {"a", "b", "c"})
        await(sl.get<sync::SyncRepository>().enqueuePendingOrder({.localId = id, .body = sample::cashSale()}));
    navigation::goTo("logout");
    EXPECT_EQ(textOf("dialogMessage"),
              said("logoutUnsentSales").replace("{count}", "3") + "\n\n" + said("logoutConfirm"));
    tap("dialogConfirm");
    waitForPage(Routes::login);
    // Login is the only page left, so there is nothing to go back to after signing out.
    EXPECT_EQ(pageNames(), QStringList{Routes::login});
    EXPECT_FALSE(terminalIsLoggedIn());
}

TEST_F(Navigation, ADrawerSignsOutWithoutTheTerminal)
{
    openAt(phoneWindow);
    await(sl.get<Preferences>().setBool("nearpay_logged_in", true));
    navigation::signOut();
    EXPECT_FALSE(sl.get<auth::AuthBloc>().state().isAuthenticated());
    // The session ends but the terminal stays logged in, unlike after signing out from the rail.
    EXPECT_TRUE(terminalIsLoggedIn());
}

TEST_F(Navigation, TheDrawersNameFieldShowsWhatTheOrderWillCarry)
{
    openAt(tabletWindow);
    // A reference to the repository's own data, so the checks below see each change without asking
    // again.
    const cart::CartData& cart = sl.get<cart::CartRepository>().data();
    navigation::open();
    EXPECT_FALSE(waitFor("customerName").isEnabled());

    type("customerPhone", "+966501234567");
    tap("findCustomer");
    EXPECT_EQ(textOf("customerFound"), said("customerFound") + " • 200 points");
    // The word "none" keeps a cart without a name from matching an empty field.
    EXPECT_EQ(textOf("customerName"), cart.customerName.value_or("none"));

    // Another number drops the name of the customer found before. A new name can be typed once the
    // search has found nobody.
    type("customerPhone", "0599999999");
    EXPECT_EQ(textOf("customerName"), "");
    tap("findCustomer");
    waitFor("customerNotFound");
    type("customerName", "Huda");
    EXPECT_EQ(cart.customerName, "Huda");

    tap("customerPhone");
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    // Backspace leaves "059999999" in the field, and the cart carries it without the leading zero.
    // The edit also takes back the typed name and the "not found" note, as they belonged to the
    // old number.
    EXPECT_EQ(cart.customerPhone, "59999999");
    EXPECT_EQ(textOf("customerName"), "");
    EXPECT_FALSE(waitFor("customerName").isEnabled() || find("customerNotFound"));

    setOnline(false);
    tap("findCustomer");
    waitFor("customerError");
    // A failed search must not block the sale, so the name can still be typed by hand.
    EXPECT_TRUE(waitFor("customerName").isEnabled());
}

} // namespace
} // namespace vantrel::shell
