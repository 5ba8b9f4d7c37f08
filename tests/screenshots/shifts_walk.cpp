#include "screenshots/walk.h"

#include "features/shift/presentation/shift_bloc.h"
#include "shared/navigation/navigator.h"

namespace vantrel::test {

TEST_P(Walk, Shifts)
{
    open();
    signInAs(sample::owner);
    tap("openShifts");
    waitFor("shiftStartSheet");
    shot("shifts-gate");
    tap("gateOpenShift");
    type("amount", "200");
    type("notes", "Morning float");
    shot("shifts-open-dialog");
    tap("submit");
    waitForPage(Routes::pos);

    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("activeShiftCard");
    tap("addExpense");
    type("amount", "35.75");
    tap("category_supplies");
    type("notes", "Paper cups");
    shot("shifts-expense-dialog");
    tap("submit");
    waitUntilGone("shiftDialog");
    tap("addCashOut");
    type("amount", "120");
    tap("reasonBankDeposit");
    shot("shifts-cash-dialog");
    tap("submit");
    waitUntilGone("shiftDialog");
    shot("shifts");

    tap("closeShift");
    tap("startCount");
    type("denomination_50.0/count", "1");
    type("denomination_0.5/count", "3");
    shot("shift-close-count");
    tap("confirmCount");
    type("closingNotes", "Till short after lunch");
    shot("shift-close");
    tap("closeShift");
    tap("dialogConfirm");
    waitFor("shiftHistory");
    shot("shifts-history");

    rootNavigatorKey->pushNamed(Routes::shiftDetail,
                                {{"shiftId", sl.get<shift::ShiftBloc>().state().shifts.first().id}});
    waitFor("shiftReconciliation");
    shot("shift-detail");
}

} // namespace vantrel::test
