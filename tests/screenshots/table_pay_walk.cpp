/*
 * Photographs the pay dialog of a table: with a coupon already applied, with a split payment, with
 * a refused coupon, with the coupon list, and with a card charge held from before. Both walks
 * place their orders at the fake office first and then share one helper that opens the dialog over
 * the first table's session.
 */
#include "screenshots/walk.h"

#include "features/dine_in/presentation/pay/pay_table_dialog.h"
#include "features/tables/domain/held_card_charges.h"
#include "features/tables/domain/tables_repository.h"

namespace vantrel::test {
namespace {

// Takes the place of the card terminal that the dialog asks for, and answers each charge as failed
// without any wait.
Task<checkout::NearpayChargeResult> noTerminal(double, QString)
{
    co_return checkout::NearpayChargeResult{.kind = checkout::NearpayChargeResult::Kind::failed};
}

/// Opens the pay dialog over the first table's bill, as the table's screen does.
void openPayDialog()
{
    // The session has to be open before its value is read for the dialog. The dialog is spawned
    // because it stays open while the walk goes on tapping.
    auto& tables = sl.get<tables::TablesRepository>();
    await(tables.fetchFloors(sample::mainBranch));
    await(tables.openTableSession(sample::groundFloor, sample::firstTable));
    spawn(dine_in::showPayTableDialog(&window(), tables.currentSession().value(), noTerminal));
    waitFor("payTableDialog");
}

} // namespace

TEST_P(Walk, TablePay)
{
    office.openDrawer();
    Json round = sample::tableRound(sample::grillPlatter, 1, sample::firstTable);
    round["customer"] = {{"phone", "+966500000001"}, {"name", "Sara"}};
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", round);
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::tableRound(sample::hummus, 2));
    open();
    signInAs();
    // Remembered before the dialog opens, so that the coupon's status appears without a code being
    // typed.
    sl.get<tables::TablesRepository>().rememberTableCoupon(sample::firstTable, sample::percentCoupon);
    openPayDialog();
    waitUntil([] { return !textOf("tableCouponStatus").isEmpty(); });
    shot("table-pay-coupon");

    tap("method:cash-card");
    type("cashPaid", "30");
    shot("table-pay-split");

    type("tableCouponCode", sample::categoryCoupon);
    tap("applyCoupon");
    waitUntil([] { return !textOf("tableCouponStatus").isEmpty(); });
    shot("table-pay-refused");

    tap("browseTableCoupons");
    waitFor("tableCouponsDialog");
    shot("table-pay-coupons");
}

TEST_P(Walk, TablePayHeldCharge)
{
    office.openDrawer();
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    open();
    signInAs();
    // The session is opened here as well as in the helper, because the held charge is filed under
    // the bill's group and session ids, which are known only once it is open.
    auto& tables = sl.get<tables::TablesRepository>();
    await(tables.fetchFloors(sample::mainBranch));
    await(tables.openTableSession(sample::groundFloor, sample::firstTable));
    const tables::TableSessionEntity bill = tables.currentSession().value();
    // Held before the dialog opens and for the full 40, all of it paid by card, so that the pay
    // button meets a charge that already exists.
    sl.get<tables::HeldCardCharges>().hold(tables::HeldCardCharges::tableBill(bill.currentGroupId, bill.id),
                                           {.transactionId = "tx-1", .total = 40, .networkPaid = 40});
    openPayDialog();
    tap("payTableButton");
    waitFor("checkoutError");
    shot("table-pay-held");
}

} // namespace vantrel::test
