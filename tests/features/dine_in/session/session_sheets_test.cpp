/*
 * Drives the session screen through its named widgets against a fake back office, covering the
 * sheet of orders already sent and the phone sheet that holds the round not yet sent. Each test
 * opens the till and then a table, taps its way through, and checks both what is shown and how
 * many requests the office received. A fault has to be queued on the office before the tap whose
 * request it should hit.
 */
#include "features/dine_in/session/session_fixture.h"

#include <QAbstractItemView>

namespace vantrel::dine_in {
namespace {

using namespace test;
using namespace test::session;

TEST_F(SessionTest, RemovingOrdersFollowsTheBillAndTheLastOneClosesTheSheet)
{
    openTill();
    roundOn(sample::phoneRoundTable, sample::water);
    openSession(phoneRoundTable());
    tap("sessionOrders");
    waitFor("sessionOrdersSheetContent");
    EXPECT_EQ(textOf("sessionOrdersTotal"), "61.00 SAR");
    EXPECT_TRUE(shows("+966501234567")) << "the customer of the bill";

    // Read before the removal, because the bill is read again afterwards. Index 1 is the same
    // order that tapRemove(1) aims at, so the dialog must name this number.
    const QString number = tables().currentSession().value().orders[1].orderId.value();
    tapRemove(1);
    EXPECT_TRUE(textOf("appDialog/dialogMessage").endsWith(" #" + number));
    tap("dialogCancel");
    EXPECT_EQ(office.count(cancelOrder), 0);

    tapRemove(1);
    tap("dialogConfirm");
    // The removed order is the water round: 61.00 - 2.00 = 59.00.
    waitUntil([] { return textOf("sessionOrdersTotal") == "59.00 SAR"; }, "the bill read again");
    EXPECT_EQ(toastText(), said("success"));
    EXPECT_TRUE(find("sessionOrdersSheetContent"));

    tapRemove(0);
    tap("dialogConfirm");
    waitUntilGone("sessionOrdersSheetContent");
    // One request for each confirmed removal; the cancelled dialog added none.
    EXPECT_EQ(office.count(cancelOrder), 2);
}

TEST_F(SessionTest, TheRemoveKeysAreInertWhileARoundIsSent)
{
    openTill();
    openSession(phoneRoundTable());
    tapDish(sample::water);
    // The hang keeps the round's request open until release(), which gives a stretch of time in
    // which the keys must not react.
    office.failOnce(makeOrder, Fault::hang());
    tap("addToOrder");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    tap("sessionUnpaid");
    waitFor("sessionOrdersSheetContent");
    tapRemove(0);
    // Gives a dialog the time to appear, so that its absence below proves something.
    settle();
    EXPECT_FALSE(find("appDialog")) << "two table writes must not overlap";
    office.release();
    // Once the round is through, the same tap opens the dialog again.
    ASSERT_EVENTUALLY(tables().currentSession().value().orders.size() == 2);
    tapRemove(0);
    tap("dialogCancel");
}

TEST_F(SessionTest, OnAPhoneTheRoundOpensInASheetThatSendsAndClears)
{
    openTill(sample::cashier, phoneWindow);
    openSession(freeTable());
    EXPECT_FALSE(find("sessionCartFab")) << "nothing to show for an empty round";
    EXPECT_TRUE(shown("emptyTable"));
    tapDish(sample::hummus);
    tapDish(sample::water);
    EXPECT_TRUE(shown("tapCartToAdd"));
    EXPECT_EQ(textOf("sessionFabSubtotal"), "16.00 SAR");
    auto& grid = dynamic_cast<QAbstractItemView&>(waitFor("sessionProducts"));
    grid.scrollToBottom();
    settle();
    const QAbstractItemModel& cells = *grid.model();
    // Steps back over trailing rows whose first cell has no flags, since those hold no tile to
    // measure. It stops at row 0 at the latest.
    int lastRow = cells.rowCount() - 1;
    while (lastRow > 0 && cells.index(lastRow, 0).flags() == Qt::NoItemFlags)
        --lastRow;
    const QRect lastTiles = grid.visualRect(cells.index(lastRow, 0));
    const QWidget& button = waitFor("sessionCartFab");
    EXPECT_LT(grid.viewport()->mapToGlobal(lastTiles.bottomLeft()).y(), button.mapToGlobal(QPoint{}).y())
        << "the last row scrolls clear of the cart button";

    tap("sessionCartFab");
    waitFor("sessionCartSheetContent");
    tap("sessionClearCart");
    tap("dialogCancel");
    EXPECT_TRUE(shown("sessionLine_water"));
    tap("sessionClearCart");
    tap("dialogConfirm");
    waitFor("sessionCartEmpty");
    EXPECT_EQ(textOf("sessionCartEmpty"), said("emptyCart"));
    EXPECT_TRUE(find("sessionCartSheetContent")) << "the sheet stays open on the empty round";
    press(Qt::Key_Escape);
    waitUntilGone("sessionCartSheetContent");
    EXPECT_FALSE(find("sessionCartFab"));

    tapDish(sample::hummus);
    tap("sessionCartFab");
    tap("addToOrder");
    waitUntilGone("sessionCartSheetContent");
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round");
    EXPECT_EQ(office.count(makeOrder), 1);
    waitFor("sessionBarPay");
    // Hummus alone. Had the cleared round come back, the total would be higher.
    EXPECT_EQ(textOf("sessionBarTotal"), "14.00 SAR");
    EXPECT_TRUE(find("sessionBarPay")->isEnabled());
}

} // namespace
} // namespace vantrel::dine_in
