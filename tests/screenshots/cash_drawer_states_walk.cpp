/*
 * Brings the cash drawer into its less usual states and takes a picture in each: no open drawer, a
 * waiter's view, a request that failed or went unanswered, and a close with hidden amounts. The
 * tests fill the office before open() and signInAs(), then wait for a named widget or text before
 * a picture, so that no shot shows a half-built screen.
 */
#include "screenshots/walk.h"

#include "features/cash_drawer/presentation/cash_drawer_gate.h"
#include "features/shift/domain/shift_repository.h"
#include "shared/navigation/navigator.h"
#include "support/drawer_driver.h"

namespace vantrel::test {
namespace {

const QString drawerRead = "GET /dashboard/cashier/cash-drawer";
const QString movement = "POST /dashboard/cashier/cash-drawer/*/transactions";

} // namespace

TEST_P(Walk, CashDrawerWithoutADrawer)
{
    office.addSampleDay();
    // Opened under another user's id before the owner signs in, so the owner meets a shift left
    // over from someone else.
    await(sl.get<shift::ShiftRepository>().openShift({.userId = "earlier", .userName = "Sami", .openingCash = 150}));
    open();
    signInAs(sample::owner);
    waitForText(said("settlePreviousDrawer"));
    shot("drawer-none-unsettled-shift");

    // Spawned, not awaited: the dialog it raises is answered only by the tap below, so waiting
    // here would never reach the picture.
    spawn(cash_drawer::ensureCashDrawerOpen(&window()));
    waitFor("appDialog");
    shot("drawer-required");
    tap("dialogConfirm");
}

TEST_P(Walk, CashDrawerOfAWaiter)
{
    office.addSampleDay();
    open();
    signInAs(sample::waiter);
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitForText(said("askCashierToOpenDrawer"));
    shot("drawer-waiter");
}

TEST_P(Walk, CashDrawerOfflineAndUnsure)
{
    office.addSampleDay();
    office.openDrawer(sample::cashier, 300);
    open();
    signInAs(sample::cashier);
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitFor("newTransaction");

    // The office books the movement and then answers 504, so the app cannot tell whether the 50
    // went through. A second submit therefore brings up a dialog first.
    office.failOnce(movement, Fault::error(504).afterCommit());
    drawer::sendMovement("50");
    waitFor("drawerError");
    shot("drawer-movement-unknown");
    tap("submit");
    waitFor("appDialog");
    shot("drawer-movement-resend");
    tap("dialogCancel");
    tap("cancel");

    // The balance has already been read once, which gives the screen a last known value to fall
    // back on.
    office.failAlways(drawerRead, Fault::error(500));
    tap("refresh");
    waitForText(said("lastKnownBalance"));
    shot("drawer-offline");
}

TEST_P(Walk, CashDrawerBlindClose)
{
    office.addSampleDay();
    office.openDrawer(sample::blindCashier, 100);
    open();
    signInAs(sample::blindCashier);
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitForText(said("drawerAmountsHidden"));
    shot("drawer-blind");

    tap("closeDrawer");
    drawer::count({});
    tap("confirmClose");
    waitFor("appDialog");
    shot("drawer-close-empty-count");
    tap("dialogCancel");

    // Two notes of 50 make 100, the amount the drawer was opened with.
    drawer::count({{"50.0", 2}});
    tap("confirmClose");
    waitFor("appDialog");
    shot("drawer-close-confirm");
    tap("dialogCancel");
}

} // namespace vantrel::test
