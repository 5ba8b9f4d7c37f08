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

    auto asking = operations.confirmCancelTableOrders(&window(), sample::groundFloor, sample::firstTable, "1");
    waitFor("appDialog/dialogNote");
    shot("tables-cancel-confirm");

    office.failOnce("POST /dashboard/cashier/orders/*/cancel", Fault::error(500));
    office.failOnce("GET /dashboard/floors/*/tables/*/current-orders", Fault::hang());
    tap("dialogConfirm");
    waitFor("bottomNotice");
    clock.advance(300ms);
    shot("tables-cancelling");
    office.release();
    await(std::move(asking));
    shot("tables-cancel-partly");
}

} // namespace vantrel::test
