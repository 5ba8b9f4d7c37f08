/*
 * Pictures the driver's board, its dialogs, invoice, map, history and profile, then the empty and
 * failing states and the board as a manager sees it. States that pass quickly are held still by
 * making the office hang, and location trouble is produced by changing the test machine's settings
 * between taps on the same card.
 */
#include "screenshots/walk.h"

#include "features/driver/domain/driver_repository.h"
#include "support/driver_cards.h"
#include "support/shell_driver.h"
#include "support/ui.h"

#include <QAbstractItemView>

namespace vantrel::test {
namespace {

using driver::CardButton;

/// The id of the card whose order has that number.
QString cardNumbered(const QString& number)
{
    // Searches the orders the repository holds at that moment, so the board must be loaded first.
    // Without a match the id is empty.
    for (const driver::DriverOrder& order : sl.get<driver::DriverRepository>().orders()) {
        if (order.number() == number)
            return order.id;
    }
    return {};
}

} // namespace

TEST_P(Walk, Driver)
{
    office.addDriverDay();
    open();
    signInAs(sample::driver);
    waitFor("driverBoard");
    shot("driver-board");

    // The first card is out for delivery: it offers "delivered".
    driverCards::tap(driverCards::ids().at(0), CardButton::primary);
    shot("driver-confirm-delivered");
    press(Qt::Key_Escape);

    machine.whereabouts.serviceOn = false;
    driverCards::tap(cardNumbered("101"), CardButton::primary);
    shot("driver-location-off");
    press(Qt::Key_Escape);
    // The service comes back before the permission is taken away, so that the second dialog has
    // just one cause.
    machine.whereabouts.serviceOn = true;
    machine.whereabouts.permission = LocationPermission::deniedForever;
    driverCards::tap(cardNumbered("101"), CardButton::primary);
    shot("driver-location-denied");
    press(Qt::Key_Escape);
    // With both obstacles gone, the same tap now goes through and tracking starts.
    machine.whereabouts.permission = LocationPermission::whileInUse;

    driverCards::tap(cardNumbered("101"), CardButton::primary);
    waitFor("trackingChip");
    shot("driver-board-tracking");

    // While the office holds the invoice, the dialog shows a body made without it; release() lets
    // the answer in and the server's invoice takes its place.
    office.failOnce("GET /dashboard/orders/driver/*/invoice", Fault::hang());
    driverCards::tap(driverCards::ids().at(0), CardButton::details);
    waitFor("ownBody");
    shot("driver-invoice-loading");
    office.release();
    waitFor("invoiceBody");
    shot("driver-invoice-server");
    press(Qt::Key_Escape);
    // This time the request fails, so the dialog stays with its own body.
    office.failOnce("GET /dashboard/orders/driver/*/invoice", Fault::error(500));
    driverCards::tap(driverCards::ids().at(0), CardButton::details);
    waitFor("ownBody");
    shot("driver-invoice-own");
    press(Qt::Key_Escape);

    // The keys choose among the focused card's buttons.
    auto& column = dynamic_cast<QAbstractItemView&>(waitFor("driverBoard/driverColumn0"));
    column.setFocus();
    column.setCurrentIndex(column.model()->index(0, 0));
    // Left and right swap in a right-to-left layout, so the key that moves on to the next button
    // does too.
    press(column.isRightToLeft() ? Qt::Key_Left : Qt::Key_Right);
    shot("driver-board-keys");

    tap("tab_map");
    shot("driver-map");
    tap("tab_records");
    auto& rows = dynamic_cast<QAbstractItemView&>(waitFor("driverHistoryRows"));
    // Ten deliveries and a footer row make 11. Tapping the footer loads ten more, hence 21 below.
    waitUntil([&] { return rows.model()->rowCount() == 11; }, "the first page");
    shot("driver-history-first");
    const QModelIndex footer = rows.model()->index(10, 0);
    // The footer has to be scrolled into view before its place is measured, or the tap would land
    // outside the viewport. visualRect() answers in viewport coordinates, which is why the
    // viewport is tapped and not the list.
    rows.scrollTo(footer);
    settle();
    tapAt(*rows.viewport(), rows.visualRect(footer).center());
    waitUntil([&] { return rows.model()->rowCount() == 21; }, "the second page");
    shot("driver-history-more");
    tap("tab_profile");
    shot("driver-profile");
    tap("tab_orders");
}

TEST_P(Walk, DriverEmptyAndFailed)
{
    // Set before signing in, because the board asks for its orders right after that. No driver day
    // was added, so the released answer holds no orders.
    office.failOnce("GET /dashboard/orders/driver", Fault::hang());
    open();
    signInAs(sample::driver);
    waitFor("driverSkeleton");
    shot("driver-loading");
    office.release();
    waitFor("driverEmptyBoard");
    shot("driver-empty");
    office.failAlways("GET /dashboard/orders/driver", Fault::error(500));
    tap("refresh");
    // The tap returns before the request has failed, so the wait is on the repository's own
    // status.
    waitUntil([] { return sl.get<driver::DriverRepository>().feedStatus() == BoardFeedStatus::ServerError; },
              "the failed fetch");
    shot("driver-server-error");
    office.failAlways("GET /dashboard/orders/driver/history", Fault::error(500));
    tap("tab_records");
    shot("driver-history-failed");
}

TEST_P(Walk, DriverManagersBoard)
{
    office.addDriverDay();
    open();
    office.openDrawer(sample::owner);
    navigation::skipOnboarding();
    signInAs(sample::owner);
    navigation::goTo("delivery");
    waitFor("driverBoard");
    shot("driver-managers-board");
}

} // namespace vantrel::test
