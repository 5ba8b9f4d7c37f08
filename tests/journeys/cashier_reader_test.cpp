/*
 * Follows a cashier from login through the drawer, the selling page and the checkout, then the
 * navigation, the branches and the phone layout, and checks what a screen reader is told at each
 * step. Each test runs once per language, with the expected spoken names supplied as its
 * parameter. Controls are reached by widget path or by spoken name, pressed through their
 * accessible action, and then compared with what the page shows.
 */
#include "shared/navigation/navigator.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/drawer_driver.h"
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/reader.h"
#include "support/shell_driver.h"

namespace vantrel::test {
namespace {

using testing::IsEmpty;

/// A reader's "activate" on the control, by its accessible action alone.
void pressByReader(const QString& path)
{
    // The assertion below ends this helper alone, so a control without actions is reported while
    // the calling test goes on.
    QAccessibleInterface* face = readerOf(path);
    ASSERT_TRUE(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets the interface catch up, so callers can check the result straight away.
    settle();
}

// What is expected to be heard in one language. The texts are written out in full, so a wrong
// translation or word order fails the test.
struct Names {
    // Passed to setLanguage() and also used as the name of the test instance.
    const char* language;
    const char* deleteHummus;
    const char* increaseHummus;
    const char* starters;
};

class CashierReader : public Journey, public testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        // The base set-up goes first; the language has to be chosen before a test opens its
        // window.
        Journey::SetUp();
        setLanguage(GetParam().language);
    }
};

TEST_P(CashierReader, SignInDrawerSellingAndCheckoutAreReadAsTheyAct)
{
    const Names& names = GetParam();
    openWindow();
    waitForPage(Routes::login);
    expectReadWell("the login screen");

    signInAs();
    waitFor("openDrawer");
    expectReadWell("the drawer's screen after sign-in");
    tap("openDrawer");
    expectReadWell("the dialog that opens the drawer");
    tap("cancel");
    drawer::open("500");
    waitForPage(Routes::pos);
    expectReadWell("the selling screen");
    // Checked apart from expectReadWell() on the pages that offer choices, here the categories and
    // later the payment methods.
    EXPECT_THAT(choiceActionProblems(), IsEmpty());

    // A reader's press on a category is a tap: it alone is selected, and the grid shows its dishes.
    waitUntil([] { return !pos::shownProducts().isEmpty(); }, "the menu");
    // Taken once the menu has loaded; an empty list here would make the comparisons below
    // meaningless.
    const QStringList everything = pos::shownProducts();
    EXPECT_EQ(readerOf("category:starters")->text(QAccessible::Name), names.starters);
    pressByReader("category:starters");
    EXPECT_TRUE(readerOf("category:starters")->state().checked);
    EXPECT_FALSE(readerOf("category:all")->state().checked);
    EXPECT_TRUE(pos::shownProducts().contains(sample::hummus));
    EXPECT_FALSE(pos::shownProducts().contains(sample::grillPlatter));
    EXPECT_LT(pos::shownProducts().size(), everything.size());
    pressByReader("category:all");
    // Compares the whole list, so the dishes must come back in the same order as well.
    EXPECT_EQ(pos::shownProducts(), everything);

    pos::addProduct(sample::hummus);
    pos::addProduct(sample::water);
    expectReadWell("the selling screen with a cart");
    // Each line's keys say which dish they act on; the reader's press does what the tap does.
    ASSERT_TRUE(heard(names.deleteHummus));
    pressHeard(names.increaseHummus);
    // Adding the dish made one; the reader's single press makes two.
    EXPECT_EQ(cart_panel::quantityOf(sample::hummus), 2);

    cart_panel::pay();
    expectReadWell("the checkout");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());
    // The selling screen behind it is out of reach.
    EXPECT_FALSE(heard(names.deleteHummus));
    EXPECT_FALSE(heard(names.increaseHummus));

    // Too little cash is said as soon as it shows.
    checkout::chooseMethod("cash");
    // Less than the total, so the warning has to appear while the amount is being typed, before
    // any attempt to pay.
    type("cashPaid", "1");
    const QAccessibleInterface* shortPayment = readerOf("shortPayment");
    // The alert role lets a reader announce the text without the focus moving to it.
    EXPECT_EQ(shortPayment->role(), QAccessible::AlertMessage);
    EXPECT_EQ(shortPayment->text(QAccessible::Name), vantrel::tr("amountLessThanTotal")());

    checkout::payCash(100);
    waitUntilGone("checkoutDialog");
    expectReadWell("the selling screen after a payment");
}

TEST_P(CashierReader, TheRailTellsTheCurrentPageAndSigningOutAsksInADialog)
{
    // With a drawer open, sign-in goes straight to the selling page.
    office.openDrawer();
    openWindow();
    signInAs();
    waitForPage(Routes::pos);
    const QAccessibleInterface* pos = heard(vantrel::tr("pos"));
    ASSERT_TRUE(pos);
    EXPECT_TRUE(pos->state().selected);
    EXPECT_FALSE(heard(vantrel::tr("orders"))->state().selected);

    navigation::goTo("orders");
    waitForPage(Routes::orders);
    tap("back");
    waitForPage(Routes::pos);
    // Looked up again after coming back, so the state is read from the rail as it is now.
    EXPECT_TRUE(heard(vantrel::tr("pos"))->state().selected);

    tap("nav_logout");
    // Goes from the dialog's content to the accessible dialog around it, which carries the title
    // and the modal state.
    const QAccessibleInterface* dialog = dialogAround(readerOf("appDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), vantrel::tr("logout")());
    EXPECT_TRUE(dialog->state().modal);
    expectReadWell("the sign-out confirmation");
}

TEST_P(CashierReader, BranchesAndAppsSayWhatTheyChooseAndWhatTheyActOn)
{
    openWindow();
    // Signed in by hand, in order to stop at the branch selection and read it.
    type("email", sample::owner);
    type("password", sample::password);
    press(Qt::Key_Return);
    waitForPage(Routes::branchSelection);
    waitFor("branch_" + QString{sample::mainBranch});
    expectReadWell("the branch selection");

    rootNavigatorKey->pushNamed(Routes::apps);
    waitFor("uninstall_cashier");
    const QAccessibleInterface* uninstall = readerOf("uninstall_cashier");
    // The bare word would be the same on each app's button, so the name must start with it and
    // then go on.
    EXPECT_NE(uninstall->text(QAccessible::Name), vantrel::tr("appUninstall")());
    EXPECT_TRUE(uninstall->text(QAccessible::Name).startsWith(vantrel::tr("appUninstall")()));
    EXPECT_THAT(readerProblems(), IsEmpty());
}

TEST_P(CashierReader, ThePhoneDrawerIsADialogThatTellsTheCurrentPage)
{
    office.openDrawer();
    // A phone-sized window keeps the navigation in a drawer, which has to be opened before its
    // entries can be read.
    openWindow(phoneWindow);
    signInAs();
    waitForPage(Routes::pos);
    expectReadWell("the selling screen on a phone");
    navigation::open();
    expectReadWell("the phone's drawer");
    EXPECT_TRUE(readerOf("nav_pos")->state().selected);
    EXPECT_FALSE(readerOf("nav_orders")->state().selected);
}

// The last argument names each instance after its language, so the runs end in /ar and /en. Such
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cashier, CashierReader,
                         testing::Values(Names{"ar", "حذف حمص بالطحينة", "زيادة حمص بالطحينة", "المقبلات"},
                                         Names{"en", "Delete Hummus", "Increase Hummus", "Starters"}),
                         [](const auto& info) { return std::string{info.param.language}; });

} // namespace
} // namespace vantrel::test
