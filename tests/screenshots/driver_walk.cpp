#include "screenshots/walk.h"

#include "features/driver/domain/driver_repository.h"
#include "support/shell_driver.h"
#include "support/ui.h"

namespace vantrel::test {

TEST_P(Walk, Driver)
{
    office.addDriverDay();
    open();
    signInAs(sample::driver);
    waitFor("driverBoard");
    shot("driver-board");

    // The first card is out for delivery: it offers "delivered".
    tap("driverBoard/primaryAction");
    shot("driver-confirm-delivered");
    press(Qt::Key_Escape);

    machine.whereabouts.serviceOn = false;
    tap("driverOrder_101/primaryAction");
    shot("driver-location-off");
    press(Qt::Key_Escape);
    machine.whereabouts.serviceOn = true;
    machine.whereabouts.permission = LocationPermission::deniedForever;
    tap("driverOrder_101/primaryAction");
    shot("driver-location-denied");
    press(Qt::Key_Escape);
    machine.whereabouts.permission = LocationPermission::whileInUse;

    tap("driverOrder_101/primaryAction");
    waitFor("trackingChip");
    shot("driver-board-tracking");

    tap("driverBoard/details");
    waitFor("invoiceBody");
    shot("driver-invoice-server");
    press(Qt::Key_Escape);
    office.failOnce("GET /dashboard/orders/driver/*/invoice", Fault::error(500));
    tap("driverBoard/details");
    waitFor("ownBody");
    shot("driver-invoice-own");
    press(Qt::Key_Escape);

    tap("tab_map");
    shot("driver-map");
    tap("tab_records");
    waitFor("loadMore");
    shot("driver-history-first");
    tap("loadMore");
    waitUntil([] { return find("historyRow_120"); }, "the second page");
    shot("driver-history-more");
    tap("tab_profile");
    shot("driver-profile");
    tap("tab_orders");
}

TEST_P(Walk, DriverEmptyAndFailed)
{
    open();
    signInAs(sample::driver);
    waitFor("driverEmptyBoard");
    shot("driver-empty");
    office.failAlways("GET /dashboard/orders/driver", Fault::error(500));
    tap("refresh");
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
