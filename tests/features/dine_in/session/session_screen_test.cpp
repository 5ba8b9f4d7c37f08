/*
 * Walks the table's screen through its life: adding dishes to a round, sending it, cancelling
 * orders, paying, refreshing and freeing the table. Tests act through the widgets, then compare
 * what the screen says with what the simulated back office received or stored. A held request
 * freezes an action halfway, so that locked controls or a closing screen can be checked before it
 * is released. Failures are queued before the tap that sends the request, and the till must be
 * signed in before a table is opened.
 */
#include "core/network/error_mapper.h"
#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/cart_repository.h"
#include "features/dine_in/presentation/session/table_session_view.h"
#include "features/dine_in/session/session_fixture.h"
#include "features/menu/presentation/menu_bloc.h"
#include "features/menu/presentation/products/product_stock.h"
#include "shared/navigation/navigator.h"
#include "support/printing.h"

namespace vantrel::dine_in {
namespace {

using namespace test;
using namespace test::session;

TEST_F(SessionTest, ARoundWithAPhoneIsBookedAndPrintedAndTheNextRoundStartsEmpty)
{
    openTill();
    const SavedPrinter kitchen{printer::PrinterRole::kitchen};
    openSession(freeTable());
    EXPECT_FALSE(find("addToOrder")) << "an empty round has nothing to send";
    type("sessionCustomerPhone", "٠٥٠١٢٣٤٥٦٧");
    for (const char* dish : {sample::hummus, sample::hummus, sample::lambKebab})
        tapDish(dish);
    EXPECT_EQ(toastText(), "Lamb Kebab ✓");
    // Two hummus at 14.00 and one kebab at 43.25 make 71.25.
    EXPECT_EQ(textOf("sessionSubtotal"), "71.25 SAR");

    // Holding the request keeps the round in flight, so the checks below see the screen while it
    // is locked.
    office.failOnce(makeOrder, Fault::hang());
    tap("addToOrder");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // Nothing added now may be cleared with the round unsent.
    EXPECT_FALSE(find("sessionProducts")->isEnabled());
    EXPECT_FALSE(find("sessionLine_hummus")->isEnabled());
    EXPECT_FALSE(find("addToOrder")->isEnabled());
    office.release();
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round's notice");

    const Json sent = office.lastRequest(makeOrder).json;
    EXPECT_EQ(sent["type"], "internal");
    EXPECT_EQ(sent["paymentData"], Json({{"type", "pay-later"}}));
    // The phone was typed in Arabic-Indic digits as 0501234567. It is sent in Western digits, with
    // the leading 0 replaced by +966.
    EXPECT_EQ(sent["customer"], Json({{"phone", "+966501234567"}}));
    // Three taps make two items, because the second hummus raises the quantity of the first line.
    EXPECT_EQ(sent["items"].size(), 2);
    EXPECT_TRUE(kitchen.awaitJob().error.isEmpty());

    waitUntilGone("sessionCustomer");
    EXPECT_TRUE(shown("sessionCartEmpty"));
    EXPECT_EQ(textOf("sessionTableTotal"), "71.25 SAR");
    EXPECT_EQ(textOf("sessionUnpaid"), "1 Unpaid");
}

TEST_F(SessionTest, ARoundStillPrintsWhenItsScreenClosesWhileItIsSent)
{
    openTill();
    const SavedPrinter kitchen{printer::PrinterRole::kitchen};
    openSession(freeTable());
    tapDish(sample::hummus);
    // The back office books the round but holds its answer, so the screen is closed while the till
    // does not yet know the outcome.
    office.failOnce(makeOrder, Fault::commitThenHang());
    tap("addToOrder");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    Navigator::of(&window()).pop();
    waitUntil([] { return !onScreen(); }, "the screen to close");
    office.release();

    EXPECT_TRUE(kitchen.awaitJob().error.isEmpty()) << "the round is on the bill and must be cooked";
    // The notice belongs to the closed screen and must not appear over whatever is shown now, even
    // though the printing goes on.
    EXPECT_NE(toastText(), said("orderAddedToTable"));
}

TEST_F(SessionTest, AFailedRoundStaysToBeSentAgainAndAKitchenDisplayPrintsItsOwn)
{
    openTill();
    // With this source the kitchen display prints for itself. The saved kitchen printer is there
    // to show that the till sends it nothing.
    await(sl.get<AppSettingsRepository>().setKitchenPrintSource("kds"));
    const SavedPrinter kitchen{printer::PrinterRole::kitchen};
    openSession(freeTable());
    tapDish(sample::water);

    office.failOnce(makeOrder, Fault::error(500, "The kitchen is closed"));
    tap("addToOrder");
    // The server's own sentence is not shown; the error is mapped to a translated text.
    waitForText(said("errorServerUnavailable"));
    EXPECT_EQ(ErrorMapper::translationKey(tables().actionError().value()), "errorServerUnavailable")
        << "said in the window's language";
    EXPECT_TRUE(shown("sessionLine_water"));

    tap("addToOrder");
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round's notice");
    // A missing print job proves something only after pending work has run, so the check waits for
    // the screen to settle.
    settle();
    EXPECT_TRUE(kitchen.jobs().isEmpty());
    EXPECT_FALSE(office.lastRequest(makeOrder).json.contains("customer")) << "no phone, no customer";
}

TEST_F(SessionTest, ADishWithChoicesGoesThroughTheOptionsSheetIntoTheRoundOnly)
{
    openTill();
    openSession(freeTable());
    tapDish(sample::shawarma);
    // The names count from zero: the first option of the first group, the second option of the
    // second group and the first addon.
    for (const char* choice : {"option:0:0", "option:1:1", "addon:0"})
        tap(choice);
    tap("addToCart");
    waitFor("sessionLine_chicken-shawarma");
    EXPECT_TRUE(sl.get<cart::CartRepository>().items().isEmpty()) << "the selling cart is not the table's";

    tap("addToOrder");
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round");
    const menu::ProductEntity& dish =
        *menu::productWithId(sl.get<menu::MenuBloc>().state().allProducts, sample::shawarma);
    tap("sessionOrders");
    waitFor("sessionOrdersList");
    // If no text matches, value(0) gives an empty string, so a missing row fails the checks below
    // instead of reading out of range.
    const QString row = visibleTexts().filter("Chicken Shawarma").value(0);
    EXPECT_THAT(row.toStdString(), testing::HasSubstr(dish.optionGroups[0].options[0].getName("en").toStdString()));
    EXPECT_THAT(row.toStdString(), testing::HasSubstr(dish.addons[0].getName("en").toStdString()));
}

TEST_F(SessionTest, ARoundWhoseAnswerWasLostIsBookedOnceWhenSentAgain)
{
    openTill();
    openSession(freeTable());
    tapDish(sample::lambKebab);
    // Counts the orders stored in the back office for the table that freeTable() opens, since the
    // till's own view cannot show a double booking it was never told of.
    const auto roundsOfTable = [this] {
        return std::ranges::count_if(office.state().orders, [](const Json& order) {
            return order.contains("dineIn") && order.at("dineIn").value("tableId", std::string{}) == "table-1-4";
        });
    };

    // The round is booked and then the answer is lost. To the till this looks like a failure,
    // although the order exists.
    office.failOnce(makeOrder, Fault::commitThenDrop());
    tap("addToOrder");
    // Waiting for the error alone is not enough: the action must also be over before the round can
    // be sent again.
    waitUntil([] { return tables().actionError().has_value() && !tables().isActing(); }, "the lost answer");
    EXPECT_EQ(roundsOfTable(), 1);
    EXPECT_TRUE(shown("sessionLine_lamb-kebab")) << "the round stays, to be sent again";

    tap("addToOrder");
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round");
    EXPECT_EQ(roundsOfTable(), 1) << "the kitchen would cook it twice and the bill charge it twice";
    EXPECT_EQ(textOf("sessionTableTotal"), "43.25 SAR");
}

TEST_F(SessionTest, WithoutTheCashierAppTheMenuGivesWayAndTheRoundIsNotSent)
{
    openTill();
    openSession(freeTable());
    tapDish(sample::hummus);
    // The app is removed directly in the back office, so the till learns of it only through the
    // user refresh requested next.
    office.call(sample::owner, "POST", "/dashboard/apps/uninstall", {{"appName", "cashier"}});
    sl.get<auth::AuthBloc>().add(auth::AuthUserRefreshRequested{});
    waitUntilGone("sessionProducts");

    tap("addToOrder");
    EXPECT_EQ(toastText(), said("cashierModuleRestrictedLine1"));
    // The round is refused on the till itself, before a request goes out.
    EXPECT_EQ(office.count(makeOrder), 0);
    EXPECT_TRUE(shown("sessionLine_hummus")) << "the round waits";
}

TEST_F(SessionTest, CancellingTheOrdersSaysHowManyAndClosesOnlyWhenAllWent)
{
    openTill();
    openSession(phoneRoundTable());
    // This round is booked behind the till's back, so the screen counts it only after a refresh:
    // one sample order plus this one gives 2 Unpaid.
    roundOn(sample::phoneRoundTable);
    tap("sessionRefresh");
    waitUntil([] { return textOf("sessionUnpaid") == "2 Unpaid"; }, "the second round");

    tap("sessionMore");
    tap("cancel_table");
    EXPECT_EQ(textOf("appDialog/dialogMessage"), "2 unpaid orders will be cancelled. Are you sure?");
    // Only one of the two cancel requests fails. The outcome must count both results, and the
    // screen stays because an unpaid order is left.
    office.failOnce(cancelOrder, Fault::error(500));
    tap("dialogConfirm");
    waitUntil([] { return !toastText().isEmpty(); }, "the outcome");
    EXPECT_EQ(toastText(), "1 cancelled, 1 failed. Please try again.");
    EXPECT_TRUE(onScreen());

    // The next confirmation takes its count from the bill, so the new reading has to arrive before
    // cancel is tapped again.
    waitUntil([] { return textOf("sessionUnpaid") == "1 Unpaid"; }, "the bill read again");
    tap("sessionCancel");
    EXPECT_EQ(textOf("appDialog/dialogMessage"), "1 unpaid order will be cancelled. Are you sure?");
    tap("dialogConfirm");
    waitUntil([] { return !onScreen(); }, "the screen to close");
    EXPECT_EQ(toastText(), "1 orders cancelled");
}

// Whatever closes the table's screen takes its pay dialog along, and a payment on its way still books.
TEST_F(SessionTest, ThePayDialogGoesWithItsTablesScreen)
{
    openTill(sample::waiter);
    openSession(phoneRoundTable());
    tap("sessionPay");
    waitFor("payTableDialog");
    settle();
    office.failOnce("POST /dashboard/cashier/grouped-orders/*/pay", Fault::hang());
    tap("payTableButton");
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // Closes the table's screen by its widget while the pay dialog lies on top of it and the
    // payment is still held.
    Navigator::close(window().findChild<QWidget*>("tableSessionScreen"));
    waitUntilGone("payTableDialog");
    EXPECT_FALSE(pageNames().endsWith("tableSession"));
    office.release();
    // A bill counts as paid once its payment is no longer null. The check repeats because the
    // released request finishes later.
    ASSERT_EVENTUALLY(std::ranges::any_of(office.state().bills, [](const back_office::Bill& bill) {
        return bill.tableId == sample::phoneRoundTable && !bill.payment.is_null();
    }));
}

TEST_F(SessionTest, TheCancelControlsWaitForATableAction)
{
    openTill();
    openSession(phoneRoundTable());
    tapDish(sample::water);
    office.failOnce(makeOrder, Fault::hang());
    tap("addToOrder");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_FALSE(find("sessionCancel")->isEnabled());
    EXPECT_FALSE(find("sessionPay")->isEnabled());
    // The menu can still be opened during the send, but its cancel entry is disabled.
    tap("sessionMore");
    EXPECT_FALSE(waitFor("cancel_table").isEnabled()) << "a cancel-all must not overlap the round";
    press(Qt::Key_Escape);
    office.release();
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round");
    EXPECT_TRUE(find("sessionCancel")->isEnabled());
}

TEST_F(SessionTest, AWaiterWithoutTheRightMayNotCancelOrRemoveOrders)
{
    openTill(sample::waiter);
    openSession(phoneRoundTable());
    tap("sessionCancel");
    EXPECT_EQ(toastText(), said("noPermissionToChangeStatus"));
    tap("sessionOrders");
    tapRemove(0);
    EXPECT_EQ(toastText(), said("noPermissionToChangeStatus"));
    // Both refusals come before the confirmation, so neither a dialog nor a cancel request may
    // result.
    EXPECT_FALSE(find("appDialog"));
    EXPECT_EQ(office.count(cancelOrder), 0);
}

TEST_F(SessionTest, AFailedReadShowsTryAgainAndAFailedRefreshSaysSo)
{
    openTill();
    // Queued before the screen opens, because opening it is what reads the bill.
    office.failOnce(readBill, Fault::error(500));
    openSession(phoneRoundTable());
    EXPECT_TRUE(shown("sessionUnknown"));
    EXPECT_FALSE(shown("sessionUnpaid"));

    tap("sessionTryAgain");
    waitUntil([] { return textOf("sessionUnpaid") == "1 Unpaid"; }, "the bill");
    EXPECT_FALSE(shown("sessionLoadStatus"));

    office.failOnce(readBill, Fault::hang());
    tap("sessionRefresh");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_FALSE(find("sessionRefresh")->isEnabled()) << "one refresh at a time";
    // The released read succeeds, so the button comes back and no failure is announced.
    office.release();
    ASSERT_EVENTUALLY(find("sessionRefresh")->isEnabled());
    EXPECT_NE(toastText(), said("tableRefreshFailed"));

    office.failOnce(readBill, Fault::error(500));
    tap("sessionRefresh");
    ASSERT_EVENTUALLY(toastText() == said("tableRefreshFailed"));
    EXPECT_EQ(textOf("sessionUnpaid"), "1 Unpaid") << "the bill on screen stays";

    // A refresh that ends after its screen has gone touches nothing of it.
    clock.advance(5s);
    office.failOnce(readBill, Fault::hang());
    tap("sessionRefresh");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    Navigator::of(&window()).pop();
    waitUntil([] { return !onScreen(); }, "the screen to close");
    office.release();
    settle();
    // The earlier failed refresh put up this same text, so the clock has to move on before this
    // check can tell a new notice from the old one.
    EXPECT_NE(toastText(), said("tableRefreshFailed"));
}

TEST_F(SessionTest, AnEmptyOpenBillOffersToFreeTheTable)
{
    openTill();
    openSession({.floorId = sample::groundFloor, .tableId = sample::cancelledBillTable, .tableNumber = "7"});
    EXPECT_TRUE(shows("Floor  - Table 7")) << "a floor without a number leaves a gap";
    waitFor("emptyBillNotice");
    tapDish(sample::water);
    EXPECT_FALSE(shown("emptyBillNotice")) << "with a round, the panel offers to send it";
    // The line holds one water, so decreasing it removes the line and the round is empty again.
    tap("sessionLine_water/decrease");
    waitFor("emptyBillNotice");

    // Declining the first confirmation must change nothing; only the second, confirmed, closes the
    // screen and leaves the table unoccupied in the back office.
    tap("tableFreeIt");
    tap("dialogCancel");
    EXPECT_TRUE(onScreen());
    tap("tableFreeIt");
    tap("dialogConfirm");
    waitUntil([] { return !onScreen(); }, "the screen to close");
    EXPECT_FALSE(office.state().table(sample::cancelledBillTable).occupied);
}

TEST_F(SessionTest, TheMenuKeepsToTheStockLeftAndItsOwnCategory)
{
    // The stock has to be set before the till signs in and loads its menu. It is given as text and
    // must still be read as the number 2.
    office.state().product(sample::limitedStock)["quantity"] = "2";
    openTill();
    openSession(freeTable());
    EXPECT_EQ(dishText(sample::limitedStock), "Lamb Haneeth · 78.00 SAR · Available: 2");
    tapDish(sample::limitedStock);
    tapDish(sample::limitedStock);
    // The third tap goes past the stock of 2, so it is refused with a notice and the line's
    // increase key is disabled.
    tapDish(sample::limitedStock);
    EXPECT_EQ(toastText(), said("maxQuantityReached"));
    EXPECT_FALSE(find("sessionLine_lamb-haneeth/increase")->isEnabled());
    tapDish(sample::soldOut);
    EXPECT_EQ(toastText(), "Grilled Hamour — " + said("outOfStock"));

    tap("category:grills");
    EXPECT_FALSE(sl.get<menu::MenuBloc>().state().selectedCategoryId) << "the selling screen's choice is its own";
    // The figures fit a share of 32 percent kept between 380 and 460: 1300 gives 416, while 1000
    // would give 320 and is raised, and 1600 would give 512 and is cut.
    EXPECT_EQ(TableSessionScreen::cartPanelWidth(1000), 380);
    EXPECT_EQ(TableSessionScreen::cartPanelWidth(1300), 416);
    EXPECT_EQ(TableSessionScreen::cartPanelWidth(1600), 460);
}

} // namespace
} // namespace vantrel::dine_in
