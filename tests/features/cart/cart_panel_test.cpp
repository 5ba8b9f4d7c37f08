/*
 * Drives the cart panel as a cashier would, by taps, drags and typing in a real window, and
 * compares what it shows with the cart repository behind it. Lines are mostly added through the
 * repository, so the tests also cover how the panel follows changes it did not make itself. The
 * server is scripted: it can refuse, fail or hold back a reply, and the clock moves when a test
 * advances it. Several tests guard how the lines are built, reused and painted, where a mistake
 * would not show in the cart's data.
 */
#include "core/auth/access.h"
#include "core/settings/app_settings_repository.h"
#include "core/theme/look.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/cart_parking.h"
#include "features/menu/domain/menu_repository.h"
#include "features/menu/presentation/products/product_stock.h"
#include "shared/navigation/navigator.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/journey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace vantrel::cart {
namespace {

using namespace test;

constexpr auto applyRoute = "POST /dashboard/cashier/apply-coupon";

class CartPanelTest : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        office.openDrawer();
        openWindow();
        signInAs();
        // add() dereferences its menu lookup, so no test may start before the products are there.
        waitUntil([] { return !products().isEmpty(); }, "the menu");
    }

    static const QList<menu::ProductEntity>& products() { return sl.get<menu::MenuRepository>().products(); }
    static CartRepository& cart() { return sl.get<CartRepository>(); }
    static HeldOrdersRepository& held() { return sl.get<HeldOrdersRepository>(); }

    static void add(const QString& id, CartItemEntity line = {})
    {
        // The caller passes just the choices, quantity and notes; the product is filled in here
        // and must be on the menu.
        line.product = *menu::productWithId(products(), id);
        cart().addItem(line);
        settle();
    }

    static void fill(int lines)
    {
        // The notes differ from line to line because lines of one product with equal notes would
        // merge into one.
        for (int table = 0; table < lines; ++table)
            add(sample::water, {.notes = QString::number(table)});
    }

    static QScrollBar& scrollBar() { return *static_cast<QScrollArea&>(waitFor("cartLines")).verticalScrollBar(); }
};

TEST_F(CartPanelTest, ALineShowsItsChoicesAndFollowsItsKeys)
{
    EXPECT_TRUE(find("emptyCart"));
    EXPECT_FALSE(waitFor("pay").isEnabled());

    add(sample::hummus);
    add(sample::shawarma, {.selectedOptions = {{0}}, .notes = " <b>no onion</b> "});
    const QString option = cart().items().last().pickedOptions(0).first().nameEN;
    EXPECT_EQ(textOf("line_chicken-shawarma/choices"), option);
    EXPECT_EQ(textOf("line_chicken-shawarma/note"), "<b>no onion</b>");

    tap("line_chicken-shawarma/increase");
    // A shawarma with this option costs 22, so two make 44; the hummus adds 14 for a total of 58.
    // The VAT is contained in the price: 58 × 15 / 115 = 7.57.
    EXPECT_EQ(textOf("line_chicken-shawarma/lineTotal"), "44.00 SAR");
    EXPECT_EQ(textOf("includedVat"), "7.57 SAR");
    EXPECT_EQ(cart_panel::total(), "58.00 SAR");

    // The second line moves up, and its keys must follow it.
    tap("line_hummus/decrease");
    tap("line_chicken-shawarma/quantity");
    tap("qtyPadKey_7");
    tap("qtyPadConfirm");
    // Seven shawarmas at 22 each. A pad still bound to the line's old position would have missed
    // it, since the hummus above is gone.
    EXPECT_EQ(cart_panel::total(), "154.00 SAR");

    tap("line_chicken-shawarma/remove");
    EXPECT_TRUE(find("emptyCart"));
}

TEST_F(CartPanelTest, TwoTapsHandledAtOnceRemoveOneLine)
{
    add(sample::hummus);
    add(sample::water);
    auto* remove = qobject_cast<QAbstractButton*>(find("line_hummus/remove"));
    // Both clicks run before the panel can settle. The first removes the hummus and moves the
    // water up to index 0, so a second click that went by position would remove the water.
    remove->click();
    remove->click();
    settle();
    EXPECT_EQ(cart_panel::quantityOf(sample::water), 1);
    EXPECT_EQ(cart().items().size(), 1);
}

TEST_F(CartPanelTest, ALineFilledIntoOneBuiltAheadShowsAsOneBuiltForIt)
{
    // The first line of a cart fills the line built ahead while the till was idle; of two lines that come at once,
    // the second is built as it comes.
    const CartItemEntity noted{.quantity = 2, .notes = "no onions"};
    add(sample::hummus, noted);
    const QImage ahead = waitFor("line_hummus").grab().toImage();
    const QString aheadTotal = textOf("line_hummus/lineTotal");

    cart().clearCart();
    settle();
    // The water comes first and takes the line built ahead, which leaves the hummus to be built on
    // the spot, with the same quantity and note as in the picture.
    for (const char* id : {sample::water, sample::hummus}) {
        CartItemEntity line = noted;
        line.product = *menu::productWithId(products(), id);
        cart().addItem(line);
    }
    settle();
    EXPECT_EQ(textOf("line_hummus/lineTotal"), aheadTotal);
    EXPECT_EQ(waitFor("line_hummus").grab().toImage(), ahead);
    EXPECT_EQ(waitFor("cartLines").findChildren<QWidget*>("increase").size(), 2) << "one plus key for each line";
}

TEST_F(CartPanelTest, LinesOfOneProductShareItsStock)
{
    add(sample::limitedStock, {.quantity = 5});
    add(sample::limitedStock, {.quantity = 3, .notes = "to go"});
    const auto plusKeys = waitFor("cartLines").findChildren<QWidget*>("increase");
    ASSERT_EQ(plusKeys.size(), 2);
    // 5 and 3 together use up the stock, so neither line may grow, although each alone is below
    // it.
    EXPECT_FALSE(plusKeys[0]->isEnabled() || plusKeys[1]->isEnabled());

    tap("line_lamb-haneeth/decrease");
    // One piece fewer on either line frees one for both, so the change must also reach the line
    // that was not tapped.
    EXPECT_TRUE(plusKeys[1]->isEnabled());
}

TEST_F(CartPanelTest, OnlyALongSidewaysSwipeRemovesALine)
{
    add(sample::hummus);
    fill(12);
    // A short sideways drag and a vertical one, which scrolls the list, must both leave the 13
    // lines alone.
    drag(waitFor("line_hummus/lineTotal"), {60, 0});
    drag(waitFor("line_hummus/lineTotal"), {0, -20});
    EXPECT_EQ(cart().items().size(), 13);

    // A press on a list that still glides would only catch it.
    waitUntil([] { return QScroller::activeScrollers().isEmpty(); });
    // The vertical drag may have moved the list; back at the top, the hummus line is in reach
    // again.
    scrollBar().setValue(0);
    drag(waitFor("line_hummus/lineTotal"), {220, 4});
    EXPECT_EQ(cart_panel::quantityOf(sample::hummus), 0);
    EXPECT_EQ(cart().items().size(), 12);
}

TEST_F(CartPanelTest, AChangeMovesNeitherScrollNorFocus)
{
    fill(15);
    // The code is left half typed on purpose: the rest is typed at the end without touching the
    // field again, which works only if the focus and the text have both survived.
    type("couponCode", "WEL");
    scrollBar().setValue(200);

    add(sample::hummus);
    cart().updateQuantity(5, 3);
    // A reloaded menu renews the products in the lines, a third way in which the list could be
    // rebuilt under the cashier's hands.
    await(sl.get<menu::MenuRepository>().fetchMenuSilently(sample::mainBranch));

    EXPECT_EQ(scrollBar().value(), 200);
    EXPECT_EQ(QApplication::focusWidget(), find("couponCode"));
    typeText("COME10");
    EXPECT_EQ(cart().data().couponCode, "WELCOME10");
}

TEST_F(CartPanelTest, LinesThatComeAndGoShowWhatAFreshPaintShows)
{
    // A line that comes is painted alone, and the others are left as they were: what the screen shows of the cart
    // must be what painting the whole panel gives, also from right to left and once the lines no longer fit.
    const auto expectFresh = [](const QString& step) {
        settle();
        const QWidget& panel = waitFor("cartPanel");
        const QRect area{panel.mapTo(&window(), QPoint{}), panel.size()};
        // grabWindow() reads what the screen holds, while grab() makes the widgets paint
        // themselves afresh. A region that was not repainted when it should have been shows up as
        // a difference between the two.
        const QImage shown = window().screen()->grabWindow(window().winId()).toImage().copy(area);
        const QImage painted = window().grab(area).toImage();
        // QImage also compares the pixel format, so both pictures are brought to the same one
        // first.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32))
            << qPrintable(step);
    };
    for (const char* language : {"en", "ar"}) {
        Look::main().setLanguage(language);
        const auto at = [language](const char* step) { return QString{language} + ": " + step; };
        add(sample::hummus);
        expectFresh(at("the first line"));
        add(sample::water);
        add(sample::limitedStock);
        expectFresh(at("lines added"));
        cart().removeItem(0);
        expectFresh(at("the top line removed"));
        // Two lines are left by now, the water and the limited product, so index 1 is the last.
        cart().removeItem(1);
        expectFresh(at("the last line removed"));
        fill(12);
        expectFresh(at("more lines than fit"));
        cart().removeItem(2);
        expectFresh(at("a line removed from the middle"));
        cart().clearCart();
        expectFresh(at("the cart cleared"));
    }
    // The look is shared by the whole program, so Arabic would stay on for the tests that follow.
    Look::main().setLanguage("en");
}

TEST_F(CartPanelTest, TheEmptyHintLeavesBeforeTheFirstLineIsLaidOut)
{
    // Showing the first line's column lays out the panel at once: with the hint still in it, the panel would be laid
    // out twice, the hint moved for a frame that is never painted.
    struct Moves : QObject {
        int count = 0;
        // Returning false lets the events through, so the hint behaves as it would without the
        // filter.
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Move || event->type() == QEvent::Resize;
            return false;
        }
    } moves;
    // The hint is fetched while it shows and kept by reference: the panel hides it and shows it
    // again instead of building a new one.
    QWidget& hint = waitFor("emptyCart");
    hint.installEventFilter(&moves);
    add(sample::hummus);
    EXPECT_TRUE(hint.isHidden());
    EXPECT_EQ(moves.count, 0);
    cart().clearCart();
    settle();
    EXPECT_TRUE(hint.isVisible());
    hint.removeEventFilter(&moves);
}

TEST_F(CartPanelTest, ACouponIsRefusedAppliedRepricedAndCleared)
{
    add(sample::grillPlatter);
    cart_panel::applyCoupon(sample::expiredCoupon);
    EXPECT_TRUE(find("couponError"));

    cart_panel::applyCoupon(sample::percentCoupon);
    EXPECT_TRUE(find("couponApplied"));
    EXPECT_FALSE(find("couponError"));
    // 10% off 115.
    EXPECT_EQ(cart_panel::total(), "103.50 SAR");

    // A changed cart makes the old discount void at once. The new one is asked for after a pause
    // of 500 ms, and until then the coupon can't be applied by hand either; 10% of 230 then gives
    // 23.
    tap("line_grill-platter/increase");
    EXPECT_FALSE(find("couponApplied"));
    EXPECT_FALSE(waitFor("applyCoupon").isEnabled());
    clock.advance(500ms);
    waitFor("couponApplied");
    EXPECT_TRUE(textOf("couponDiscount").contains("-23.00"));

    tap("clearCoupon");
    EXPECT_EQ(textOf("couponCode"), "");
    EXPECT_EQ(cart_panel::total(), "230.00 SAR");
}

TEST_F(CartPanelTest, TheCouponsSheetOffersARetryAndAppliesThePick)
{
    add(sample::grillPlatter);
    office.failOnce("GET /dashboard/coupons", Fault::error(422));
    tap("browseCoupons");
    tap("couponsSheet/retry");
    EXPECT_EQ(textOf("coupon:WELCOME10"), "WELCOME10 10%");
    EXPECT_EQ(textOf("coupon:SAVE15"), "SAVE15 15.00 SAR");

    tap("coupon:SAVE15");
    waitFor("couponApplied");
    EXPECT_EQ(textOf("couponCode"), "SAVE15");
    EXPECT_EQ(cart_panel::total(), "100.00 SAR");
    // The pick sends one request, not one for filling in the code and another for applying it. 115
    // less 15 gives the 100 above.
    EXPECT_EQ(office.count(applyRoute), 1);
}

TEST_F(CartPanelTest, AKnownCustomerPaysWithPointsAfterTheCode)
{
    add(sample::grillPlatter);
    cart_panel::findCustomer("0501234567");
    // The leading zero is dropped, and the rest is shown in groups of three.
    EXPECT_EQ(textOf("customerPhone"), "501 234 567");
    EXPECT_EQ(textOf("pointsBalance"), "200 points · 23.00 SAR");

    tap("usePoints");
    EXPECT_FALSE(waitFor("resendPoints").isEnabled());
    // The code can be sent again after 30 s: 12 s in, 18 are left. Sending it again starts the
    // count anew.
    clock.advance(12s);
    EXPECT_EQ(textOf("resendPoints"), "Resend in 18 s");
    clock.advance(18s);
    tap("resendPoints");
    waitForText("Resend in 30 s");

    // A wrong code must leave the field usable, since the right one is typed into it next and
    // confirmed with the Return key instead of a tap.
    type("pointsCode", "9999");
    tap("verifyPoints");
    waitFor("pointsError");
    type("pointsCode", sample::oneTimeCode);
    press(Qt::Key_Return);
    waitFor("pointsApplied");
    // The 200 points are worth 23, which leaves 92 of 115. Removing the customer takes the points
    // with it and brings back the full price.
    EXPECT_EQ(cart_panel::total(), "92.00 SAR");

    tap("clearCustomer");
    EXPECT_EQ(textOf("customerPhone"), "");
    EXPECT_EQ(cart_panel::total(), "115.00 SAR");
}

TEST_F(CartPanelTest, ThePhoneIsOfTheCurrencysCountry)
{
    // The currency decides the country code and how the number is read: the leading 0 is dropped
    // and +20 put in front for the request.
    await(sl.get<AppSettingsRepository>().setCurrency(AppCurrency::egp));
    cart_panel::findCustomer("01012345678");
    EXPECT_EQ(textOf("customerPhone"), "101 234 567 8");
    EXPECT_EQ(office.lastRequest("GET /dashboard/clients/find").param("phone"), "+201012345678");
}

TEST_F(CartPanelTest, AHeldOrderComesBackWithItsFieldsAndClearingLeavesItParked)
{
    add(sample::hummus);
    cart_panel::findCustomer("599999999");
    type("customerName", "Huda");
    auto* hold = qobject_cast<QAbstractButton*>(find("holdOrder"));
    // The second click comes before the panel settles and must not park the order twice.
    hold->click();
    hold->click();
    settle();
    EXPECT_EQ(toastText(), said("orderHeld"));
    EXPECT_EQ(textOf("customerPhone"), "");
    ASSERT_EQ(held().orders().size(), 1);

    sl.get<CartParking>().recall(held().orders().first());
    settle();
    EXPECT_EQ(textOf("customerPhone"), "599 999 999");
    EXPECT_EQ(textOf("customerName"), "Huda");

    tap("clearCart");
    tap("dialogCancel");
    EXPECT_EQ(cart_panel::quantityOf(sample::hummus), 1);
    // Clearing a recalled order empties the cart and lets go of the recalled id, but the parked
    // order stays in the list, so it can be recalled again.
    cart_panel::clear();
    EXPECT_TRUE(find("emptyCart"));
    EXPECT_FALSE(held().recalledId());
    EXPECT_EQ(held().orders().size(), 1);
}

TEST_F(CartPanelTest, DuringASaleTheCartIsLockedAndSaysWhy)
{
    add(sample::hummus);
    add(sample::water);
    // The sale's reply is held back, which keeps the payment under way for as long as the test
    // needs.
    office.failOnce("POST /dashboard/cashier/make-order", Fault::hang());
    cart_panel::pay();
    test::checkout::chooseMethod("card");
    test::checkout::submit();
    waitUntil([this] { return office.heldCount() == 1; }, "the sale");
    // Closing the dialog does not end the sale, so the cart behind it has to stay locked.
    Navigator::close(find("checkoutDialog"));
    EXPECT_EQ(textOf("cartLocked"), said("paymentStillSending"));
    EXPECT_FALSE(waitFor("pay").isEnabled() || waitFor("couponCode").isEnabled());

    // These controls still take the tap and answer with the reason, while pay and the coupon field
    // are disabled outright.
    for (const char* control : {"line_hummus/increase", "line_hummus/remove", "holdOrder", "clearCart"}) {
        tap(control);
        EXPECT_EQ(toastText(), said("paymentStillSending")) << control;
    }
    EXPECT_EQ(cart().itemCount(), 2);
    EXPECT_TRUE(held().orders().isEmpty());

    // Once the reply comes through, the lock goes and the sold cart is emptied.
    office.release();
    waitUntilGone("cartLocked");
    waitFor("emptyCart");
}

TEST_F(CartPanelTest, WithoutTheCashierAppPayIsRefused)
{
    add(sample::hummus);
    // The app is removed on the server, behind the till's back; the till learns of it when the
    // user is refreshed below.
    office.call(sample::owner, "POST", "/dashboard/apps/uninstall", {{"appName", "cashier"}});
    sl.get<auth::AuthBloc>().add(auth::AuthUserRefreshRequested{});
    waitUntil([] { return !Modules::cashierUsable(sl.get<auth::AuthBloc>().state().apps); });

    cart_panel::pay();
    EXPECT_EQ(toastText(), said("cashierModuleRestrictedLine1"));
    EXPECT_FALSE(find("checkoutDialog"));
}

TEST_F(CartPanelTest, InALowWindowTheLinesAndThePayButtonStayInReach)
{
    fill(3);
    resize({900, 400});
    // tap() has to reach a line's key although the window is just 400 high: 3 lines and one more
    // piece make 4.
    tap("line_water/increase");
    EXPECT_EQ(cart().itemCount(), 4);
    cart_panel::pay();
    EXPECT_TRUE(find("checkoutDialog"));
}

TEST_F(CartPanelTest, OnAPhoneTheSheetClosesWithTheSale)
{
    // In a window of phone size the cart opens as a sheet of its own, which must not stay open
    // over the finished sale.
    resize(phoneWindow);
    add(sample::hummus);
    cart_panel::pay();
    test::checkout::payCash();

    waitUntilGone("cartSheet");
    EXPECT_EQ(office.count("POST /dashboard/cashier/make-order"), 1);
    EXPECT_TRUE(find("openDrawer"));
}

} // namespace
} // namespace vantrel::cart
