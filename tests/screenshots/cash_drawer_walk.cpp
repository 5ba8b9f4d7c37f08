/*
 * Follows one cash drawer from opening through sales, a movement, closing and settling to its
 * history. Sales are posted straight to the office, so the screen learns of them only when it is
 * refreshed or opened anew.
 */
#include "screenshots/walk.h"

#include "features/sync/domain/sync_repository.h"
#include "shared/navigation/navigator.h"

namespace vantrel::test {

TEST_P(Walk, CashDrawer)
{
    const QString makeOrder = "/dashboard/cashier/make-order";
    office.addSampleDay();
    open();
    signInAs(sample::owner);
    shot("drawer-none");
    tap("openDrawer");
    shot("drawer-open-dialog");
    tap("cancel");

    // The dialog above was cancelled, so the drawer is opened at the office instead; the refresh
    // below brings it to the screen.
    office.openDrawer(sample::owner);
    office.call(sample::owner, "POST", makeOrder, sample::cashSale(sample::grillPlatter, 1, 200));
    office.call(sample::owner, "POST", makeOrder, sample::cashSale(sample::lambKebab, 2, 100));
    tap("refresh");
    waitForText(said("causeCashierOrder"));
    shot("drawer");
    tap("newTransaction");
    type("amount", "75.5");
    tap("staff");
    shot("drawer-movement");
    tap("cancel");

    // These three leave unfinished business for the close: a cashier's sale, a waiter's table and
    // an order still waiting on this device. They must exist before closeDrawer is tapped.
    office.call(sample::cashier, "POST", makeOrder, sample::cashSale());
    office.call(sample::waiter, "POST", makeOrder, sample::tableRound());
    await(sl.get<sync::SyncRepository>().enqueuePendingOrder({"key", "local_1", sample::cashSale(), 1000, 14}));
    tap("closeDrawer");
    waitFor("blocker_tables");
    shot("drawer-close");
    tap("startCount");
    type("denomination_500.0/count", "1");
    shot("drawer-count");
    tap("confirmCount");
    tap("blocker_unassigned/wayOut");
    waitFor("attach");
    shot("drawer-attach");

    // Drops the pages stacked up by the close, since drawersHistory is tapped on the first one.
    rootNavigatorKey->popUntilFirst();
    tap("drawersHistory");
    tap("settle");
    type("amount", "690");
    shot("drawer-settle");
    tap("cancel");
    tap("yesterday");
    waitFor("reprint");
    shot("drawer-history");
    tap("customDate");
    shot("date-picker");
}

} // namespace vantrel::test
