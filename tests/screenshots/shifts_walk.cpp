/*
 * Follows shifts from the first opening to the history and the detail page. The first shift is
 * opened, given an expense and two cash movements, and closed with a count that does not match.
 * More shifts are then added through the screen and the repository to fill the history, before the
 * first one is opened again by its id.
 */
#include "screenshots/walk.h"

#include "features/shift/presentation/shift_bloc.h"
#include "shared/navigation/navigator.h"
#include "support/drawer_driver.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace vantrel::test {
namespace {

// Submitting leads to the sales page, so the shifts page is pushed again before the active card
// can be awaited.
void openFromTheCard(const QString& amount)
{
    tap("openShift");
    type("amount", amount);
    tap("submit");
    waitForPage(Routes::pos);
    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("activeShiftCard");
}

// The first tap on the close button leads to the count and the second submits it. The wait at the
// end leaves the page ready for the next shift to be opened.
void closeCounting(const QMap<QString, int>& pieces)
{
    tap("closeShift");
    drawer::count(pieces);
    tap("closeShift");
    tap("dialogConfirm");
    waitFor("openShiftCta");
}

} // namespace

TEST_P(Walk, Shifts)
{
    // Past the notices, which would cover the top bar.
    const auto snap = [this](const QString& screen) {
        clock.advance(3s);
        shot(screen);
    };
    open();
    signInAs(sample::owner);
    tap("openShifts");
    waitFor("shiftStartSheet");
    snap("shifts-gate");
    tap("gateOpenShift");
    type("amount", "200");
    type("notes", "Morning float");
    snap("shifts-open-dialog");
    tap("submit");
    waitForPage(Routes::pos);

    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("activeShiftCard");
    tap("addExpense");
    type("amount", "35.75");
    tap("category_supplies");
    type("notes", "Paper cups");
    snap("shifts-expense-dialog");
    tap("submit");
    waitUntilGone("shiftDialog");
    tap("addCashOut");
    type("amount", "120");
    tap("reasonBankDeposit");
    snap("shifts-cash-dialog");
    tap("submit");
    waitUntilGone("shiftDialog");
    tap("addCashIn");
    type("amount", "20");
    tap("reasonFloatTopUp");
    tap("submit");
    waitUntilGone("shiftDialog");
    snap("shifts");

    tap("closeShift");
    tap("startCount");
    // The count comes to 50 + 10 + 3 × 0.5 = 61.50, while the float and the entries leave 200 -
    // 35.75 - 120 + 20 = 64.25, so the till is 2.75 short.
    type("denomination_50.0/count", "1");
    type("denomination_10.0/count", "1");
    type("denomination_0.5/count", "3");
    snap("shift-close-count");
    tap("confirmCount");
    type("closingNotes", "Till short after lunch");
    snap("shift-close");
    tap("closeShift");
    tap("dialogConfirm");
    waitFor("openShiftCta");
    // Read before further shifts join the list, because the detail page at the end has to show
    // this one.
    const QString counted = sl.get<shift::ShiftBloc>().state().shifts.value(0).id;

    // A balanced till, a short one, one never counted and one that another user left open.
    openFromTheCard("100");
    closeCounting({{"100.0", 1}});
    openFromTheCard("100");
    closeCounting({{"50.0", 1}});
    auto& shifts = sl.get<shift::ShiftRepository>();
    // Huda's two shifts go through the repository and not the screen, hence the refresh below. The
    // first closes without a counted amount; the second stays open for the handover card.
    await(shifts.openShift({.userId = "u-huda", .userName = "Huda", .openingCash = 80}));
    await(shifts.closeActiveShift(std::nullopt, 0));
    await(shifts.openShift({.userId = "u-huda", .userName = "Huda", .openingCash = 150}));
    await(shifts.loadActiveShift("nobody"));
    tap("refresh");
    waitFor("shiftHandoverCard");
    snap("shifts-history");

    rootNavigatorKey->pushNamed(Routes::shiftDetail, {{"shiftId", counted}});
    waitFor("shiftReconciliation");
    snap("shift-detail");
    // Climbs from the transactions to the nearest enclosing scroll area and moves it to its end,
    // so that the second picture shows the bottom of the page.
    for (QWidget* part = window().findChild<QWidget*>("shiftTransactions"); part; part = part->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(part)) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            break;
        }
    }
    snap("shift-detail-end");
}

} // namespace vantrel::test
