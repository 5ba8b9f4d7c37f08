/*
 * Sells through the real selling screen, with taps, keys and drags on a window that talks to a
 * test back office, and checks the toasts, the cart and the painted pixels. A test usually edits
 * the office's menu through dish(), opens the screen with openMenu(), acts, and then compares what
 * is shown with the cart repository. Edits made after opening reach the screen with the next menu
 * read, so those tests also trigger a refresh.
 */
#include "core/events/app_event_bus.h"
#include "core/settings/app_settings_repository.h"
#include "core/theme/look.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/menu/presentation/menu_bloc.h"
#include "features/menu/presentation/products/product_card.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/image_cache.h"
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/shell_driver.h"
#include "support/sign_in.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto menuRead = "GET /dashboard/menu";

class SellingScreen : public Journey {
protected:
    // Opens the drawer at the office before signing in, so the till starts with an open one.
    // Returns as soon as the search field is there, which may be before the menu has loaded; tests
    // whose menu fails or does not matter use this instead of openMenu().
    void openTill(const char* email = sample::cashier, QSize size = desktopWindow)
    {
        office.openDrawer(email);
        navigation::skipOnboarding();
        openWindow(size);
        signInAs(email);
        waitFor("search");
    }

    void openMenu(QSize size = desktopWindow)
    {
        openTill(sample::cashier, size);
        waitFor("productGrid");
    }

    // A reference into the office's own data: writing to it changes what the next menu read
    // returns, not what the screen already holds.
    Json& dish(const char* id) { return office.state().product(id); }
    // Read from the repository and not from the screen, so a test can tell a sale that was merely
    // announced from one that is in the cart.
    static const QList<cart::CartItemEntity>& lines() { return sl.get<cart::CartRepository>().items(); }
    static int units() { return cart::unitCountOf(lines()); }
};

TEST_F(SellingScreen, WithStockThreeTheFourthTapIsRefused)
{
    // The stock is given as text here and must still be counted as a number.
    dish(sample::hummus)["quantity"] = "3";
    openMenu();
    EXPECT_EQ(pos::cardText(sample::hummus), "Hummus · 14.00 SAR · Available: 3");

    for (int taps = 1; taps <= 3; ++taps) {
        pos::tapProduct(sample::hummus);
        EXPECT_EQ(toastText(), "Hummus ✓");
    }
    pos::tapProduct(sample::hummus);
    EXPECT_EQ(toastText(), said("maxQuantityReached"));

    pos::tapProduct(sample::soldOut);
    EXPECT_EQ(toastText(), "Grilled Hamour — " + said("outOfStock"));
    // Five taps, three units: neither the fourth hummus nor the sold-out dish got into the cart.
    EXPECT_EQ(units(), 3);
}

TEST_F(SellingScreen, ABurstOfTapsLosesNoneAndKeepsToTheStock)
{
    dish(sample::hummus)["quantity"] = "3";
    openMenu();
    QAbstractItemView& grid = pos::productGrid();
    const auto burst = [&](int column) {
        const QPoint at = grid.visualRect(grid.model()->index(0, column)).center();
        // Qt reports the second press of a quick pair as a double click, so this sequence is two
        // taps. A grid that listened to plain presses alone would lose one of them.
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                QEvent::MouseButtonRelease}) {
            QMouseEvent event{type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}};
            QApplication::sendEvent(grid.viewport(), &event);
        }
    };
    // Column 0 gets three bursts, six taps, and stops at its stock of 3; column 1 gets two bursts
    // and keeps all four. Nothing settles in between, so each tap must count those before it.
    for (const int column : {0, 0, 1, 0, 1})
        burst(column);
    settle();

    ASSERT_EQ(lines().size(), 2);
    EXPECT_EQ(lines()[0].quantity, 3);
    EXPECT_EQ(lines()[1].quantity, 4);
}

TEST_F(SellingScreen, DraggingScrollsWithoutSellingAndTheKeyboardSells)
{
    openMenu();
    QAbstractItemView& grid = pos::productGrid();
    grid.setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    ASSERT_EQ(units(), 1);
    EXPECT_EQ(lines()[0].product.id, "mutabbal");

    // The drag starts and ends with a button event on the grid, just as a tap does, so the
    // unchanged count shows that it was not taken for one.
    drag(*grid.viewport(), {0, -120});
    ASSERT_EVENTUALLY(grid.verticalScrollBar()->value() > 0);
    EXPECT_EQ(units(), 1);
}

TEST_F(SellingScreen, AScrolledGridShowsWhatAFreshPaintShows)
{
    // The pixels in sight move on a scroll: what the screen shows must be what painting the whole grid gives, also
    // with the scroll bar on the left.
    openMenu(QSize{1024, 560});
    QAbstractItemView& grid = pos::productGrid();
    QScrollBar& bar = *grid.verticalScrollBar();
    for (const char* language : {"en", "ar"}) {
        Look::main().setLanguage(language);
        settle();
        // The steps below reach 37, 38, 90, 70, 0 and 45, so the bar must go beyond 90 or one of
        // them would be cut short.
        ASSERT_GT(bar.maximum(), 90) << language;
        bar.setValue(0);
        for (const int step : {37, 1, 52, -20, -70, 45}) {
            bar.setValue(bar.value() + step);
            // The pictures that came into sight are fetched from the back office, and painted as they come.
            settle();
            waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
            settle();
            const QRect area{grid.mapTo(&window(), QPoint{}), grid.size()};
            // The screen holds what was left after moving pixels, while grab() makes the window
            // paint itself anew. Any strip that was moved wrongly or not repainted shows up as a
            // difference.
            const QImage shown = window().screen()->grabWindow(window().winId()).toImage().copy(area);
            const QImage painted = window().grab(area).toImage();
            ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32))
                << language << " at " << bar.value();
        }
    }
    // The look is shared, so the language is put back for whatever runs next.
    Look::main().setLanguage("en");
}

/// The product grid's tiles in sight as the screen shows them, and as painting each card afresh gives them, as the grid
/// painted them before it kept its cards. Under the floating scroll bar, neither.
std::pair<QImage, QImage> shownAndFreshCards()
{
    // The first settle lets the visible cards ask for their pictures, the wait lets these arrive,
    // and the second lets them be painted.
    settle();
    waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
    settle();
    QAbstractItemView& grid = pos::productGrid();
    const QWidget& viewport = *grid.viewport();
    const QRect area{viewport.mapTo(&window(), QPoint{}), viewport.size()};
    QImage shown = window().screen()->grabWindow(window().winId()).toImage().copy(area);
    // Both pictures need the same format, because QImage's comparison looks at the format too.
    shown.convertTo(QImage::Format_ARGB32_Premultiplied);

    QImage fresh{viewport.size(), QImage::Format_ARGB32_Premultiplied};
    const menu::MenuState& menu = sl.get<menu::MenuBloc>().state();
    {
        // This block must end before the scroll bar is covered below: a second painter cannot
        // begin on the picture while this one is active.
        const Look::Scope scope{Look::main()};
        QPainter painter{&fresh};
        painter.fillRect(fresh.rect(), AppColors::scaffoldBg.resolve());
        const QAbstractItemModel& cells = *grid.model();
        for (int row = 0; row < cells.rowCount(); ++row) {
            for (int column = 0; column < cells.columnCount(); ++column) {
                const QModelIndex cell = cells.index(row, column);
                const QRect place = grid.visualRect(cell);
                // The product found below is dereferenced without a check, so cells that hold none
                // must be left out here. Those out of sight add nothing to the picture.
                if (!cell.flags().testFlag(Qt::ItemIsEnabled) || !place.intersects(viewport.rect()))
                    continue;
                const QString id = cell.data(menu::TileGrid::idRole).toString();
                const auto product = std::ranges::find(menu.allProducts, id, &menu::ProductEntity::id);
                // The grid's cell includes a margin around the card, so the card is painted that
                // much further in on each side.
                const int margin = menu::TileGrid::tileMargin;
                paintProductCard(painter, QRectF{place}.adjusted(margin, margin, -margin, -margin), *product,
                                 menu.currentBranchId);
            }
        }
    }
    if (const QScrollBar& bar = *grid.verticalScrollBar(); bar.isVisible()) {
        // The bar's place is taken through the window, the common ancestor of both widgets. It is
        // blacked out in both pictures, so its own look cannot make them differ.
        const QRect under{viewport.mapFrom(&window(), bar.mapTo(&window(), QPoint{})), bar.size()};
        for (QImage* picture : {&shown, &fresh})
            QPainter{picture}.fillRect(under, Qt::black);
    }
    return {shown, fresh};
}

TEST_F(SellingScreen, CardsPaintedBeforeShowAsAFreshPaintShowsThemAfterEveryChangeOfThemOrOfTheScreen)
{
    dish(sample::hummus)["quantity"] = "3";
    openMenu(QSize{1024, 640});
    const auto expectFresh = [](const char* after) {
        const auto [shown, fresh] = shownAndFreshCards();
        EXPECT_EQ(shown, fresh) << after;
    };
    expectFresh("opening");
    pos::chooseCategory("starters");
    expectFresh("a category");
    pos::chooseCategory("all");
    expectFresh("back to all");

    // Each of these changes a card that is kept: one left painted as it was would differ.
    dish(sample::hummus)["quantity"] = "2";
    sl.get<menu::MenuBloc>().add(menu::MenuSilentRefreshRequested{back_office::sample::mainBranch});
    // The refresh runs on its own time; without this wait the pictures could be compared before
    // the new stock is there.
    ASSERT_EVENTUALLY(pos::cardText(sample::hummus).endsWith("Available: 2"));
    expectFresh("a change of stock");
    setLanguage("ar");
    expectFresh("Arabic");
    setDark(true);
    expectFresh("the dark theme");
    resize({1180, 640});
    expectFresh("a wider window");
    setDark(false);
    setLanguage("en");
}

TEST_F(SellingScreen, TheOptionsSheetKeepsToLimitsAndStockAndPricesTheLine)
{
    // Options, addons and the dish each have their own limit here: two choices in the first group,
    // two portions of addon 0, none of addon 2, and five of the dish.
    Json& shawarma = dish(sample::shawarma);
    shawarma["quantity"] = "5";
    shawarma["options"][0]["limit"] = 2;
    shawarma["addons"][0]["quantity"] = 2;
    shawarma["addons"][2]["quantity"] = 0;
    openMenu();
    pos::tapProduct(sample::shawarma);

    for (const char* choice : {"option:0:2", "option:0:0", "option:1:0", "option:1:1"})
        tap(choice);
    // Two choices are taken, so the third option of the group is locked.
    EXPECT_FALSE(find("option:0:1")->isEnabled());
    EXPECT_FALSE(find("addon:2")->isEnabled());
    // From 1 up to 5, the whole stock. At 23.00 each that makes 115.00.
    for (int more = 0; more < 4; ++more)
        tap("productOptions/increase");
    EXPECT_FALSE(find("productOptions/increase")->isEnabled());
    EXPECT_EQ(textOf("linePrice"), "115.00 SAR");

    tap("addon:0");
    // The addon has two portions left, so the quantity drops from 5 to 2, and each unit costs 3.00
    // more: 2 × 26.00 = 52.00.
    EXPECT_EQ(textOf("linePrice"), "52.00 SAR");
    type("itemNotes", " no onions ");
    tap("addToCart");

    EXPECT_EQ(toastText(), "2 × Chicken Shawarma ✓");
    ASSERT_EQ(lines().size(), 1);
    // The first group keeps both choices in the order tapped, while in the second group 1:1
    // replaced 1:0.
    EXPECT_EQ(lines()[0].selectedOptions, (QList<QList<int>>{{2, 0}, {1}}));
    EXPECT_THAT(lines()[0].selectedAddons, ElementsAre(0));
    EXPECT_EQ(lines()[0].notes, "no onions");

    pos::tapProduct(sample::shawarma);
    // The two units in the cart count against the stock of five.
    EXPECT_THAT(textOf("productOptions").toStdString(), HasSubstr("Available: 3"));
}

TEST_F(SellingScreen, NothingIsAddedUnderASaleInFlight)
{
    openMenu();
    pos::tapProduct(sample::shawarma);
    // The lock is set with the sheet already open, so the refusal must come when adding and not
    // just when opening. The plain tap further down covers the way into the cart without a sheet.
    sl.get<cart::CartBloc>().setPaymentLock([] { return true; });
    tap("addToCart");
    EXPECT_EQ(toastText(), said("paymentStillSending"));
    tap("productOptions/close");

    pos::tapProduct(sample::hummus);
    EXPECT_EQ(toastText(), said("paymentStillSending"));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(SellingScreen, SearchFoldsArabicAndCombinesWithTheCategory)
{
    openMenu();
    pos::search("اوصال");
    EXPECT_THAT(pos::shownProducts(), ElementsAre("lamb-tikka"));

    // The search text stays when the category changes, and the dish found is no starter, so
    // nothing is left. Showing all products then drops both the text and the category.
    pos::chooseCategory("starters");
    EXPECT_TRUE(shows(said("noSearchResults")));
    tap("showAllProducts");
    EXPECT_EQ(textOf("search"), "");
    EXPECT_EQ(pos::shownProducts().size(), 8);
}

TEST_F(SellingScreen, AQuietRefreshOrACartChangeMovesNeitherScrollNorFocus)
{
    openMenu();
    tap("search");
    pos::tapProduct(sample::water);
    const QScrollBar& bar = *pos::productGrid().verticalScrollBar();
    const int position = bar.value();
    // From a position of 0, a grid that jumped back to the top would go unnoticed.
    ASSERT_GT(position, 0);

    dish(sample::water)["price"] = 3;
    sl.get<AppEventBus>().emit(CashierSaleCompleted{});
    settle();
    // The refresh after a sale waits on the clock, so the time is moved on by hand.
    clock.advance(2s);
    ASSERT_EVENTUALLY(pos::cardText(sample::water).contains("3.00"));
    EXPECT_EQ(bar.value(), position);
    EXPECT_EQ(QApplication::focusWidget(), find("search"));

    // Typing without tapping first proves that the search field really has the focus; a new
    // search, unlike a refresh, does go back to the top.
    typeText("a");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(SellingScreen, TheLayoutFollowsTheWindowAndTheMenuStyle)
{
    openMenu();
    // Each width sits at or next to a step: 1200 gives four columns and 1199 three, while 599
    // gives two. Narrower layouts reach the drawer and the cart through buttons, which the wide
    // one does not have.
    for (const auto& [size, columns, wide] : {std::tuple{QSize{1200, 720}, 4, true},
                                              {QSize{1199, 720}, 3, true},
                                              {tabletWindow, 3, false},
                                              {QSize{599, 800}, 2, false}}) {
        resize(size);
        EXPECT_EQ(pos::productGrid().model()->columnCount(), columns) << size.width();
        EXPECT_EQ(find("openDrawer") == nullptr, wide);
        EXPECT_EQ(find("openCart") == nullptr, wide);
    }

    await(sl.get<AppSettingsRepository>().setMenuLayoutStyle(MenuLayoutStyle::categoryGrid));
    // The window is still 599 wide from the last round, and there the category style has no
    // effect; it shows once the window is large again.
    EXPECT_FALSE(find("categoryGrid"));
    resize(desktopWindow);
    pos::chooseCategory("grills");
    EXPECT_EQ(textOf("chosenCategory"), "Grills");
    pos::tapProduct(sample::grillPlatter);
    EXPECT_EQ(units(), 1);

    tap("backToCategories");
    // Back at the categories no product is listed, but a search still finds them across all
    // categories.
    EXPECT_THAT(pos::shownProducts(), IsEmpty());
    pos::search("falafel");
    EXPECT_THAT(pos::shownProducts(), testing::Contains("falafel"));
}

TEST_F(SellingScreen, AMenuThatCannotBeReadOffersARetry)
{
    office.failAlways(menuRead, Fault::error(500));
    openTill();
    waitForText(said("menuLoadFailed"));
    // A read begun since, as the branches arrive, shows the spinner again until it too has failed.
    waitForText(said("noProducts"));

    // The fault lasts until it is cleared, so this has to come before the retry.
    office.clearFaults();
    tap("retryMenu");
    waitFor("productGrid");
    waitUntilGone("retryMenu");
}

TEST_F(SellingScreen, StartsOfflineFromTheCacheAndRefreshesWhenTheConnectionReturns)
{
    openMenu();
    setOnline(false);
    relaunch();
    pos::addProduct(sample::hummus);
    waitForText(said("menuNotUpToDate"));

    // Changed while the till is offline, so 16.00 can reach the card only through a read made
    // after the connection is back. Nobody taps retry: the notice must go away by itself.
    dish(sample::hummus)["price"] = 16;
    setOnline(true);
    waitUntilGone("retryMenu");
    EXPECT_THAT(pos::cardText(sample::hummus).toStdString(), HasSubstr("16.00"));
}

TEST_F(SellingScreen, TheBarsShowTheDrawerAndTheHeldOrders)
{
    openMenu();
    EXPECT_EQ(textOf("drawerCash"), "500.00 SAR");
    EXPECT_FALSE(find("branchChip")->isEnabled());
    EXPECT_FALSE(find("openApps"));
    EXPECT_FALSE(find("unsyncedSales"));

    pos::addProduct(sample::hummus);
    // Parks the cart directly through its service; the count in the bar must follow without a tap
    // on the screen.
    sl.get<cart::CartParking>().parkCart({});
    settle();
    EXPECT_EQ(textOf("heldOrders"), "1");
    tap("heldOrders");
    waitFor("held:1");
}

TEST_F(SellingScreen, ABlindCountShowsNoAmounts)
{
    openTill(sample::blindCashier);
    waitForText(said("drawerAmountsHidden"));
    EXPECT_FALSE(find("drawerCash"));
}

TEST_F(SellingScreen, AnAutomaticAcceptanceIsAnnouncedOnlyWhileItIsOnTop)
{
    openMenu();
    // Returns the toast right after the event, or an empty text if there was none.
    const auto accept = [] {
        sl.get<AppEventBus>().emit(MenuOrderAutoAccepted{});
        settle();
        return toastText();
    };
    tap("heldOrders");
    // The held orders lie on top of the selling screen here, so the event passes without a toast;
    // after Escape the same event is announced.
    EXPECT_EQ(accept(), "");
    press(Qt::Key_Escape);
    EXPECT_EQ(accept(), said("autoAcceptedToast"));
}

TEST_F(SellingScreen, WithoutTheCashierAppOnlyTheOwnerIsOfferedTheInstall)
{
    openTill(sample::owner);
    tap("openApps");
    // The owner removes the app first, so that the later sign-ins find a till without it.
    tap("uninstall_cashier");
    tap("dialogConfirm");
    waitFor("install_cashier");
    press(Qt::Key_Escape);
    waitForText(said("cashierModuleNotInstalledTitle"));
    EXPECT_FALSE(find("productGrid"));

    signOut();
    signInAs(sample::waiter);
    waitForText(said("cashierModuleRestrictedLine1"));
    // The waiter is told about the missing app but gets no button to install it.
    EXPECT_FALSE(find("installCashier"));

    signOut();
    signInAs(sample::owner);
    // Goes to the selling page by its route, so the test does not depend on where the owner lands
    // after signing in.
    Navigator::of(nullptr).pushNamedAndRemoveAll(Routes::pos);
    tap("installCashier");
    waitFor("productGrid");
}

} // namespace
} // namespace vantrel::test
