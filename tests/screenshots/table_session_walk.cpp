/*
 * Photographs a table's session with dishes waiting to be sent, with its orders, with no bill,
 * with an empty bill and with a bill that could not be read. The phone shows the waiting dishes in
 * a sheet and the other forms in a panel, and both paths send one round before they meet again at
 * the order list.
 */
#include "features/dine_in/session/session_driver.h"
#include "screenshots/walk.h"
#include "shared/widgets/image_cache.h"

namespace vantrel::test {

TEST_P(Walk, TableSession)
{
    const auto shotWithPictures = [this](const QString& screen) {
        clock.advance(3s);
        // Painting starts the loading of pictures, so the window is painted once and the loading
        // awaited before the real shot.
        window().grab();
        waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
        shot(screen);
    };
    office.addSampleTables();
    office.openDrawer();
    open();
    signInAs();
    waitFor("productGrid");
    session::openSession(session::phoneRoundTable());
    for (const char* dish : {sample::hummus, sample::lambKebab, sample::hummus})
        session::tapDish(dish);
    settle();
    if (onPhone()) {
        shotWithPictures("table-session-phone-bar");
        tap("sessionCartFab");
        waitFor("sessionCartSheetContent");
        clock.advance(1s);
        shot("table-session-sheet");
        tap("addToOrder");
        waitUntilGone("sessionCartSheetContent");
    } else {
        shotWithPictures("table-session-panel");
        session::tapDish(sample::shawarma);
        for (const char* choice : {"option:0:0", "option:1:1", "addon:0"})
            tap(choice);
        tap("addToCart");
        waitFor("sessionLine_chicken-shawarma");
        tap("addToOrder");
    }
    // The walk sends a single round, so the second order is the sign that it has joined the one
    // already on the table.
    waitUntil([] { return sl.get<tables::TablesRepository>().currentSession().value().orders.size() == 2; },
              "the round on the bill");
    tap("sessionOrders");
    waitFor("sessionOrdersSheetContent");
    clock.advance(1s);
    shot("table-session-orders");
    press(Qt::Key_Escape);
    waitUntilGone("sessionOrdersSheetContent");

    Navigator::of(&window()).pop();
    session::openSession(session::freeTable());
    shotWithPictures("table-session-empty");

    Navigator::of(&window()).pop();
    session::openSession({.floorId = sample::groundFloor, .tableId = sample::cancelledBillTable, .tableNumber = "7"});
    waitFor("emptyBillNotice");
    shotWithPictures("table-session-empty-bill");

    // The session is left before the fault is queued, so that the single failure falls on the read
    // made when the table is opened again.
    Navigator::of(&window()).pop();
    office.failOnce("GET /dashboard/floors/*/tables/*/current-orders", Fault::error(500));
    session::openSession(session::phoneRoundTable());
    waitFor("sessionUnknown");
    shotWithPictures("table-session-unknown");
}

} // namespace vantrel::test
