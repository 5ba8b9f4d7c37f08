/*
 * Takes one free table from the plan to a paid bill through the real window, then checks the
 * outside effects. Taps drive the screens, and the waits between them let the asynchronous work
 * finish before the next tap. The checks read three places: the requests that reached the office,
 * the office's own table state, and the jobs that arrived at the two saved printers.
 */
#include "features/menu/presentation/products/tile_grid.h"
#include "features/tables/domain/tables_repository.h"
#include "support/journey.h"
#include "support/printing.h"

#include <QAbstractItemView>

namespace vantrel::test {
namespace {

constexpr auto makeOrder = "POST /dashboard/cashier/make-order";
constexpr auto payBill = "POST /dashboard/cashier/grouped-orders/*/pay";
constexpr char freeTable[] = "table-1-4";

class Tables : public Journey {};

// From the rail to a paid bill: the plan, the table's screen, a round to the kitchen, and the payment in cash.
TEST_F(Tables, AFreeTableIsSeatedGivenARoundAndPaidFromThePlan)
{
    const SavedPrinter kitchen{printer::PrinterRole::kitchen};
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    office.openDrawer();
    office.addSampleTables();
    openWindow();
    signInAs();

    tap("nav_tables");
    waitForPage(Routes::tables);
    tap(QString{"table_"} + freeTable + "/tableOpen");
    waitFor("tableSessionScreen");
    settle();

    auto& grid = dynamic_cast<QAbstractItemView&>(waitFor("sessionProducts"));
    const QAbstractItemModel& cells = *grid.model();
    // The rows can come later than the screen; on an empty model the loop below would end without
    // a tap.
    waitUntil([&] { return cells.rowCount() > 0; }, "the menu");
    for (int row = 0; row < cells.rowCount(); ++row) {
        const QModelIndex cell = cells.index(row, 0);
        if (cell.data(menu::TileGrid::idRole).toString() == sample::hummus) {
            // visualRect answers in viewport coordinates, so the tap goes to the viewport and not
            // to the grid itself.
            tapAt(*grid.viewport(), grid.visualRect(cell).center());
            break;
        }
    }
    tap("addToOrder");
    waitUntil([] { return toastText() == said("orderAddedToTable"); }, "the round's notice");
    EXPECT_EQ(office.requests(makeOrder).size(), 1);
    EXPECT_TRUE(kitchen.awaitJob().error.isEmpty());
    EXPECT_TRUE(office.state().table(freeTable).occupied);

    tap("sessionPay");
    waitFor("payTableDialog");
    type("cashPaid", "20");
    tap("payTableButton");
    waitUntilGone("payTableDialog");
    waitUntilGone("tableSessionScreen");
    EXPECT_EQ(office.lastRequest(payBill).json["paymentData"]["type"], "cash");
    EXPECT_EQ(receipts.awaitJob().error, "");
    // Polled, since the dialog and the screen may be gone before the office's state has changed.
    ASSERT_EVENTUALLY(!office.state().table(freeTable).occupied);
    waitForPage(Routes::tables);
}

} // namespace
} // namespace vantrel::test
