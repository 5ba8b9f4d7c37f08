/*
 * Photographs the cancelling of all of a table's orders: the question, the work in progress and a
 * result in which one cancel failed. Four orders are placed so that a single failure leaves a
 * partial result.
 */
#include "screenshots/walk.h"

#include "features/tables/domain/tables_repository.h"
#include "features/tables/presentation/table_operations.h"

namespace vantrel::test {

TEST_P(Walk, TablesCancelAll)
{
    for (int round = 0; round < 4; ++round)
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    open();
    signInAs();
    auto& operations = sl.get<tables::TableOperations>();

    // Kept and not awaited yet, since it finishes only after the dialog has been answered and the
    // held read released.
    auto asking = operations.confirmCancelTableOrders(&window(), sample::groundFloor, sample::firstTable, "1");
    waitFor("appDialog/dialogNote");
    shot("tables-cancel-confirm");

    office.failOnce("POST /dashboard/cashier/orders/*/cancel", Fault::error(500));
    // The hanging read keeps the operation unfinished, which gives the picture of the work in
    // progress time to be taken.
    office.failOnce("GET /dashboard/floors/*/tables/*/current-orders", Fault::hang());
    tap("dialogConfirm");
    waitFor("bottomNotice");
    clock.advance(300ms);
    shot("tables-cancelling");
    // The bill is read again once every cancel has answered, which a slow machine may not have reached yet.
    waitUntil([&] { return office.heldCount() == 1; }, "the bill read again");
    office.release();
    await(std::move(asking));
    shot("tables-cancel-partly");
}

} // namespace vantrel::test
