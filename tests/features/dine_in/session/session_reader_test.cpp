#include "features/dine_in/session/session_fixture.h"
#include "support/reader.h"

namespace vantrel::test::session {
namespace {

using testing::IsEmpty;

TEST_F(SessionTest, TheTablesScreenItsOrdersAndItsPaymentAreReadAsTheyAct)
{
    setLanguage("ar");
    openTill();
    tap("nav_tables");
    waitForPage(Routes::tables);
    tap(QString{"table_"} + sample::phoneRoundTable + "/tableOpen");
    waitFor("tableSessionScreen");
    settle();
    expectReadWell("the table's screen");
    EXPECT_EQ(focusedName(), said("back")) << "its first control";
    EXPECT_THAT(choiceActionProblems(), IsEmpty());

    tapDish(sample::hummus);
    expectReadWell("the table's screen with a round");
    // The line's keys say which dish they act on, and a reader's press is their tap.
    ASSERT_TRUE(heard("حذف حمص بالطحينة"));
    pressHeard("زيادة حمص بالطحينة");
    EXPECT_TRUE(textOf(QString{"sessionLine_"} + sample::hummus + "/lineTotal").contains("28.00"));

    // The bill's orders: each remove key, painted on its tile, is in the tree under the order's number, and asks.
    tap("sessionOrders");
    waitFor("sessionOrdersSheetContent");
    expectReadWell("the orders sheet");
    EXPECT_FALSE(heard("زيادة حمص بالطحينة")) << "the round behind the sheet";
    const QString number = tables().currentSession().value().orders[0].orderId.value();
    pressHeard(said("cancelOrder") + " " + number);
    EXPECT_TRUE(textOf("appDialog/dialogMessage").endsWith(" #" + number));
    expectReadWell("the order's removal confirmation");
    tap("dialogCancel");
    waitUntilGone("appDialog");
    EXPECT_EQ(office.count(cancelOrder), 0);
    press(Qt::Key_Escape);
    waitUntilGone("sessionOrdersSheetContent");

    tap("sessionPay");
    waitFor("payTableDialog");
    settle();
    const QAccessibleInterface* dialog = dialogAround(readerOf("payTableDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->state().modal);
    expectReadWell("the pay dialog");
    EXPECT_THAT(choiceActionProblems(), IsEmpty());
    EXPECT_FALSE(heard("زيادة حمص بالطحينة"));
    EXPECT_TRUE(heard(said("paymentCash"))->state().checked);
}

} // namespace
} // namespace vantrel::test::session
