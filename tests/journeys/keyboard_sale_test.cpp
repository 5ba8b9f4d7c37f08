/*
 * Plays a whole cash sale by key presses, from login past the cash drawer to checkout, then reads
 * the request that the office received. Each new page or dialog is awaited before its keys are
 * sent, because a key goes to whatever holds the focus at that moment. The drawer step comes
 * before the sale, since this cashier signs in with no drawer open.
 */
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/reader.h"

namespace vantrel::test {
namespace {

/// A cashier who works the till with the keyboard alone, in Arabic.
class KeyboardSale : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        setLanguage("ar");
    }

    /// Presses Tab until the focus is on the control whose name starts with `name`; fails after one round.
    static void tabTo(const QString& name)
    {
        // The name is tested before each press, so a control that already has the focus costs no
        // Tab. With 10 stops the search gives up after 11 presses.
        const qsizetype round = tabStops().size() + 1;
        for (qsizetype i = 0; i < round && !focusedName().startsWith(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_TRUE(focusedName().startsWith(name)) << "no Tab reaches " << name.toStdString();
    }

    static void expectFocusOnANamedControl(const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_THAT(focusProblems(), testing::IsEmpty());
    }
};

TEST_F(KeyboardSale, SignInOpenTheDrawerAddTwoDishesAndPayWithKeysOnly)
{
    openWindow();
    waitForPage(Routes::login);
    expectFocusOnANamedControl("the login screen");
    typeText(sample::cashier);
    press(Qt::Key_Return);
    typeText(sample::password);
    press(Qt::Key_Return);

    waitForPage(Routes::cashDrawer);
    waitFor("openDrawer");
    expectFocusOnANamedControl("the drawer's screen");
    tabTo(said("openDrawer"));
    press(Qt::Key_Return);
    waitFor("drawerDialog");
    // The amount is typed without a Tab, so the dialog has to open with the focus in that field.
    EXPECT_EQ(focusedName(), said("amount"));
    typeText("500");
    press(Qt::Key_Return);

    waitForPage(Routes::pos);
    waitUntil([] { return !pos::shownProducts().isEmpty(); }, "the menu");
    expectFocusOnANamedControl("the selling screen");
    // In Arabic the rail on the right comes first, then the menu, then the cart on the left.
    const QStringList stops = tabStops();
    EXPECT_LT(stops.indexOf(said("tables")), stops.indexOf(said("searchProducts")));
    EXPECT_LT(stops.indexOf(said("searchProducts")), stops.indexOf(said("customerPhone")));

    tabTo(said("searchProducts"));
    typeText("حمص");
    tabTo("حمص بالطحينة");
    press(Qt::Key_Return);
    tabTo(said("searchProducts"));
    // Selects the first search word so that the second replaces it instead of joining it.
    press(Qt::Key_A, Qt::ControlModifier);
    typeText("مياه");
    tabTo("مياه معدنية");
    press(Qt::Key_Space);
    // Space on the dish added one; its increase button makes that the quantity of 2 checked in the
    // request.
    tabTo("زيادة مياه معدنية");
    press(Qt::Key_Space);

    tabTo(said("pay"));
    press(Qt::Key_Return);
    waitFor("checkoutDialog");
    expectFocusOnANamedControl("the checkout");
    tabTo(said("paymentCash"));
    press(Qt::Key_Space);
    tabTo(said("checkout"));
    press(Qt::Key_Return);

    waitUntilGone("checkoutDialog");
    waitUntil([] { return toastText().startsWith(vantrel::tr("success")()); }, "the sale's notice");
    expectFocusOnANamedControl("the selling screen after the sale");
    ASSERT_EQ(office.state().orders.size(), 1);
    const Json sent = office.lastRequest("POST /dashboard/cashier/make-order").json;
    // Stops on a wrong count, since the lines below index both items.
    ASSERT_EQ(sent["items"].size(), 2);
    EXPECT_EQ(sent["items"][0]["productId"], sample::hummus);
    EXPECT_EQ(sent["items"][1]["productId"], sample::water);
    EXPECT_EQ(sent["items"][1]["quantity"], 2);
    EXPECT_EQ(sent["paymentData"]["type"], "cash");
}

} // namespace
} // namespace vantrel::test
