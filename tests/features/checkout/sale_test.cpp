/*
 * Runs complete sales through the checkout and checks what the office books, what is printed and
 * what stays in the cart. A sale goes from the cart to the order request and ends as a success, an
 * error, a queued offline sale or a parked tab. Many tests break the connection at a chosen
 * moment, because an order whose answer was lost must not be booked twice. Others cover the guards
 * before sending, the choice of table and payment method, and which printer receives which job.
 */
#include "sale_fixture.h"

#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/error_mapper.h"
#include "core/settings/app_settings_repository.h"
#include "core/utils/zatca_qr.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/checkout/domain/offline_sale.h"
#include "features/printer/layouts/capture.h"
#include "features/printer/layouts/receipt_ui.h"
#include "features/tables/domain/table_stores.h"
#include "support/paper.h"

#include <QUuid>

namespace vantrel::checkout {
namespace {

using Sales = SaleFixture;
using Kind = CheckoutSuccessKind;
namespace Role = printer::PrinterRole;

TEST_F(Sales, CashIsSentOnceAndPrintsTheReceiptWithItsPulseThenTheTicket)
{
    SavedPrinter device{Role::cashier};
    printer::PrinterDeviceEntity kitchen = device.entry();
    // The same device is registered a second time for the kitchen, so receipt and ticket arrive on
    // one printer and their order can be checked.
    kitchen.id = kitchen.role = Role::kitchen;
    ASSERT_TRUE(await(sl.get<printer::PrinterRepository>().connectDevice(kitchen)));
    add(sample::grillPlatter);
    open("cash");
    // The second payment starts without waiting for the first to finish, and the office must still
    // see a single request.
    submit("200");
    const CheckoutState sold = pay("200");

    ASSERT_TRUE(sold.success) << errorOf(sold);
    EXPECT_EQ(sold.success->orderNumber, "101");
    EXPECT_EQ(office.count(makeOrder), 1);
    EXPECT_FALSE(QUuid{office.lastRequest(makeOrder).header("Idempotency-Key")}.isNull());
    EXPECT_EQ(json::encode(sent()), R"({"items":[{"productId":"grill-platter","quantity":1,"options":[],"addons":[]}],)"
                                    R"("paymentData":{"type":"cash","cashPaid":200.0},"type":"pickup",)"
                                    R"("useNFCPayment":false,"usePoints":false,"branch":"branch-olaya"})");
    // 200 paid for a total of 115 leaves 85 in change.
    EXPECT_EQ(office.state().orders.back()["remainingCash"], 85);
    EXPECT_TRUE(cart().items().isEmpty());

    const PrintJob receipt = device.awaitJob(1);
    EXPECT_EQ(receipt.drawerPulses, 2);
    // The code on the receipt states the total of 115 and the tax of 15 contained in it.
    EXPECT_TRUE(ZatcaQr::states(readQrCodes(receipt.picture()).value(0), 115, 15));
    EXPECT_THAT(readQrCodes(device.awaitJob(2).picture()), testing::IsEmpty());
    sold.success->onReprint();
    // A reprint must not open the drawer, since no money changes hands.
    EXPECT_EQ(device.awaitJob(3).drawerPulses, 0);
}

TEST_F(Sales, EachMethodSendsItsOwnTenderAndOnlyCashOpensTheDrawer)
{
    const SavedPrinter device{Role::cashier};
    // An empty cash field means the exact total, 115. The 7 typed for a card is ignored and the
    // full total is charged. A split payment without a cash part is sent as a plain card payment
    // and gives no pulse.
    const std::tuple<const char*, const char*, const char*, const char*, int> cases[] = {
        {"cash", "", "", R"({"type":"cash","cashPaid":115.0})", 2},
        {"card", "", "7", R"({"type":"card","networkPaid":115.0})", 0},
        {"cash-card", "15", "100", R"({"type":"cash-card","cashPaid":15.0,"networkPaid":100.0})", 2},
        {"cash-card", "", "115", R"({"type":"card","networkPaid":115.0})", 0},
        {"keeta", "", "", R"({"type":"keeta"})", 0},
    };
    // The job number runs on across the cases because they share one printer.
    for (int job = 0; const auto& [method, cash, card, tender, pulses] : cases) {
        add(sample::grillPlatter);
        open(method);
        EXPECT_TRUE(pay(cash, card).success) << method;
        EXPECT_EQ(json::encode(sent()["paymentData"]), tender);
        EXPECT_EQ(device.awaitJob(++job).drawerPulses, pulses) << method;
    }
}

TEST_F(Sales, ALineWithoutPicksSendsAnEmptyListForEachOptionGroup)
{
    add(sample::shawarma);
    const qsizetype groups = product(sample::shawarma).optionGroups.size();
    ASSERT_GT(groups, 0);
    open("card");
    EXPECT_TRUE(pay().success);
    // The options keep one entry per group, so a line without picks sends as many empty lists as
    // the product has groups.
    EXPECT_EQ(sent()["items"][0]["options"], Json(groups, Json::array()));
}

TEST_F(Sales, SuccessWaitsForNoPrinter)
{
    SavedPrinter device{Role::cashier};
    // One printer rejects the connection and the other accepts it without finishing; the sale must
    // not wait for either.
    for (const auto mode : {VirtualPrinter::Mode::refuse, VirtualPrinter::Mode::stall}) {
        device.setMode(mode);
        add(sample::water);
        open("card");
        EXPECT_TRUE(pay().success);
        EXPECT_TRUE(device.jobs().isEmpty());
    }
}

TEST_F(Sales, ALostAnswerKeepsTheCartAndPayingAgainBooksOneOrder)
{
    add(sample::hummus);
    open("card");
    // The office books the order and drops the connection, so the cashier sees a time-out although
    // the order exists.
    office.failOnce(makeOrder, Fault::commitThenDrop());
    EXPECT_EQ(pay().error, ErrorMapper::friendlyWrite(TimeoutException{}));

    office.failOnce(makeOrder, Fault::commitThenHang());
    submit();
    // The request must be held before the clock jumps, so that the time-out strikes a sale that is
    // already booked.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    clock.advance(60s);
    EXPECT_EQ(outcome().error, ErrorMapper::friendlyWrite(TimeoutException{}));
    EXPECT_EQ(cart().items().size(), 1);
    // A sale with a lost answer is not queued: the server may have it, and the cart is kept so
    // that the cashier can pay again.
    EXPECT_EQ(queue().unsyncedCount(), 0);

    EXPECT_TRUE(pay().success);
    // Three requests lead to one order, so the repeats are recognised as the same sale.
    EXPECT_EQ(office.count(makeOrder), 3);
    EXPECT_EQ(office.state().orders.size(), 1U);
}

TEST_F(Sales, AParkedOrderThatWasBookedBeforeTheProgramDiedIsNotBookedAgain)
{
    add(sample::hummus);
    // Parking and recalling ties the cart to a held order, which is still there after the restart.
    parking().recall(parking().parkCart());
    open("card");
    office.failOnce(makeOrder, Fault::commitThenHang());
    submit();
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // The program ends while the answer is pending, so whatever identifies the sale has to outlive
    // the process.
    restart();
    restoreSession();
    parking().recall(held().orders().first());
    open("card");
    // The cart is the same as the one booked, so there is no differing amount to report.
    EXPECT_FALSE(pay().success.value().bookedOtherwise);
    EXPECT_EQ(office.state().orders.size(), 1U);
    EXPECT_THAT(held().orders(), testing::IsEmpty());
}

TEST_F(Sales, ACartChangedAfterALostAnswerIsToldWhatTheServerHasInstead)
{
    add(sample::hummus);
    open("card");
    office.failOnce(makeOrder, Fault::commitThenDrop());
    EXPECT_TRUE(pay().error);
    add(sample::water);
    // The server already has the hummus for 14. The repeat does not add the water, and the cashier
    // is told the amount that was really booked.
    EXPECT_EQ(pay().success.value().bookedOtherwise, 14);

    add(sample::hummus);
    open("pay-later");
    chooseTable();
    office.failOnce(makeOrder, Fault::commitThenDrop());
    EXPECT_TRUE(pay().error);
    // Changing only the method also makes the sale differ from the booked one, which is still the
    // unpaid order of 14.
    send(CheckoutPaymentMethodChanged{"cash"});
    EXPECT_EQ(pay("14").success.value().bookedOtherwise, 14);
    EXPECT_EQ(office.state().orders.size(), 2U);
}

TEST_F(Sales, ARefusedConnectionQueuesAndPrintsTheSaleWhichArrivesOnceLater)
{
    const SavedPrinter receipts{Role::cashier};
    const SavedPrinter kitchen{Role::kitchen};
    add(sample::grillPlatter);
    open("cash");
    // A refused connection means that the order cannot have arrived, so it may be queued, unlike
    // one whose answer was lost.
    office.stop();
    EXPECT_EQ(pay("200").success.value().kind, Kind::offline);
    EXPECT_EQ(queue().pendingOrders().first().receiptNo, 1000);
    EXPECT_TRUE(ZatcaQr::states(readQrCodes(receipts.awaitJob().picture()).value(0), 115, 15));
    kitchen.awaitJob();

    setOnline(true);
    // The queue is sent without further action once the connection is back, and the order arrives
    // once.
    ASSERT_EVENTUALLY(queue().pendingOrders().isEmpty());
    ASSERT_EQ(office.state().orders.size(), 1U);
    EXPECT_EQ(office.state().orders.back()["total"], 115);
}

TEST_F(Sales, AnOfflineSaleIsPaidOnItsReceipt)
{
    const SavedPrinter receipts{Role::cashier};
    office.stop();
    int printed = 0;
    for (const auto& [language, paid, unpaid] : {std::tuple{"ar", "مدفوع", "غير مدفوع"}, {"en", "PAID", "UNPAID"}}) {
        add(sample::hummus);
        open("cash");
        // Sent directly because submit() fixes the language to English.
        send(CheckoutSubmitted{
            .authState = sl.get<auth::AuthBloc>().state(), .languageCode = language, .cashText = "20"});
        EXPECT_EQ(outcome().success.value().kind, Kind::offline);

        const QImage paper = receipts.awaitJob(++printed).picture();
        // Draws the expected stamp on receipt paper in the same language, so that it can be found
        // on the print as an image.
        const auto pill = [&](bool filled, const QString& text) {
            return printer::captureView(printer::receiptPaper(
                language, {printer::blocks::centred(printer::ReceiptUi::statusPill(filled, text))}));
        };
        EXPECT_TRUE(showsStamp(paper, pill(true, paid))) << language;
        EXPECT_FALSE(showsStamp(paper, pill(false, unpaid))) << language;
    }
}

TEST_F(Sales, OfflineWithPointsOrWithoutAWritableQueueTheSaleIsRefusedAndTheCartKept)
{
    add(sample::grillPlatter);
    verifyPoints();
    open("card");
    office.stop();
    // Redeeming points needs the server, so such a sale is refused offline instead of being
    // queued.
    EXPECT_THAT(errorOf(pay()), HasSubstr("خصم النقاط يحتاج اتصالاً"));

    // The phone number is cleared so that the next refusal can only come from the database.
    cart().setCustomerPhone({});
    // SQLite rejects every write in this mode, so the sale cannot be stored. It must then be
    // reported as failed, with the cart kept.
    await(sl.get<DatabaseHelper>().execute("PRAGMA query_only = ON"));
    const CheckoutState refused = pay();
    EXPECT_TRUE(refused.error && !refused.success && !refused.isSubmitting);
    EXPECT_EQ(cart().items().size(), 1);
    EXPECT_EQ(queue().unsyncedCount(), 0);
}

TEST_F(Sales, ReopeningCheckoutInMidSaleDoesNotChangeWhatIsQueued)
{
    add(sample::hummus);
    open("cash");
    chooseTable();
    // Going to pickup and back must not lose the chosen table, which the order sent at the end
    // still names.
    send(CheckoutOrderTypeChanged{"pickup"});
    send(CheckoutOrderTypeChanged{"internal"});
    office.stop();
    // These four events are added without settling in between, so that closing, reopening and a
    // second payment fall into the running sale. Only the first payment, with its method and
    // table, may end up in the queue.
    checkout().add(CheckoutSubmitted{.cashText = "50"});
    checkout().add(CheckoutDialogClosed{});
    checkout().add(CheckoutStarted{});
    checkout().add(CheckoutSubmitted{});
    ASSERT_EVENTUALLY(queue().unsyncedCount() == 1 && !checkout().state().submitInFlight);

    setOnline(true);
    ASSERT_EVENTUALLY(queue().pendingOrders().isEmpty());
    EXPECT_EQ(office.count(makeOrder), 1);
    EXPECT_EQ(sent()["paymentData"]["type"], "cash");
    EXPECT_EQ(sent()["type"], "internal");
    EXPECT_EQ(sent()["dineIn"]["tableId"], sample::firstTable);
}

TEST_F(Sales, TheLocalOrderHoldsOnlyTheTenderedAmounts)
{
    add(sample::grillPlatter);
    // Both amounts are filled in, as after switching between methods; the order must keep only the
    // one that belongs to the method used.
    cart().setCashPaid(200);
    cart().setNetworkPaid(85);
    const auto localOrder = [](const QString& method) {
        cart().setPaymentType(method);
        return buildOfflineOrder(Sale::capture(cart(), {}, nullptr, {}), "local_1", 1000, true);
    };
    EXPECT_TRUE(localOrder("card").paid);
    EXPECT_EQ(localOrder("card").cashPaid, std::nullopt);
    EXPECT_EQ(localOrder("cash").networkPaid, std::nullopt);
    EXPECT_EQ(localOrder("cash").remainingCash, 85);
    // The price includes tax: 115 − 115 / 1.15 = 15. The tolerance allows for floating-point
    // error.
    EXPECT_NEAR(localOrder("cash").taxesAmount, 15, 1e-9);
}

TEST_F(Sales, AFailureThatNoDialogSawReappearsForTheSameCartOnly)
{
    int refusals = 0;
    const auto watch = sl.get<AppEventBus>().on<CashierSaleRefused>().listen([&](const auto&) { ++refusals; });
    for (const bool sameCart : {true, false}) {
        add(sample::hummus);
        open("card");
        // The refusal is held back until the dialog is closed, so that no dialog is open to show
        // it.
        office.failOnce(makeOrder, Fault::error(422, "Sold out").held());
        submit();
        send(CheckoutDialogClosed{});
        // Closing the dialog does not end the sale, so the cart stays locked until the answer is
        // in.
        EXPECT_TRUE(sl.get<cart::CartBloc>().isLockedForPayment());
        ASSERT_EVENTUALLY(office.heldCount() == 1);
        office.release();
        outcome();
        // Emptying the cart makes the old failure irrelevant, and the next checkout must start
        // without it.
        if (!sameCart)
            cart().clearCart();
        send(CheckoutStarted{});
        EXPECT_EQ(errorOf(checkout().state()), sameCart ? "Sold out" : "no error");
        send(CheckoutDialogClosed{});
    }
    // The event is sent in both rounds, whether or not the error is shown again later.
    EXPECT_EQ(refusals, 2);
}

TEST_F(Sales, TheGuardsRefuseInTheirOrder)
{
    add(sample::grillPlatter);
    verifyPoints();
    // After 570 seconds the verification of the points no longer counts. The refusal also switches
    // the points off, so that the next attempt is judged without them.
    clock.advance(570s);
    open("card");
    EXPECT_THAT(errorOf(pay()), HasSubstr("انتهت صلاحية رمز النقاط"));
    EXPECT_FALSE(data().usePoints);

    // From here the cart has several faults at once: an item missing from the menu, no table, no
    // delivery app chosen, a short phone number and a coupon that was typed but not applied.
    cart().addItem({.product = {.id = "gone", .nameEN = " Old dish "}});
    cart().setCustomerPhone("05012");
    cart().setCouponCode("TYPED");
    send(CheckoutOrderTypeChanged{"internal"});
    send(CheckoutPaymentMethodChanged{"delivery-app"});
    // Each step names the sentence expected next and removes only that fault, so the list fixes
    // the order of the guards. Choosing keeta cures the missing app but raises the next objection,
    // that a dine-in order is not paid through one. The isolate marks keep the English name from
    // disturbing the Arabic sentence around it.
    const std::pair<const char*, Callback> steps[] = {
        {"المنيو: \u2068Old dish\u2069 —", [] { cart().removeItem(1); }},
        {"يرجى اختيار الطابق والطاولة", [] { send(CheckoutFloorChanged{"f"}), send(CheckoutTableChanged{"t"}); }},
        {"اختر تطبيق التوصيل", [] { send(CheckoutPaymentMethodChanged{"keeta"}); }},
        {"لا يُدفع عبر تطبيق توصيل", [] { send(CheckoutPaymentMethodChanged{"cash"}); }},
        {"رقم جوال العميل ناقص", [] { cart().setCustomerPhone("0501234567"); }},
        {"طبّق الكوبون أو امسحه", [] {}},
    };
    for (const auto& [sentence, mend] : steps) {
        EXPECT_THAT(errorOf(pay()), HasSubstr(sentence));
        mend();
    }
    EXPECT_EQ(office.count(makeOrder), 0);
}

TEST_F(Sales, ASecondPayWhileASaleIsOnItsWayIsRefused)
{
    add(sample::hummus);
    open("card");
    office.failOnce(makeOrder, Fault::hang());
    submit();
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    send(CheckoutDialogClosed{});
    send(CheckoutStarted{});
    // Closing and reopening resets the dialog but not the knowledge that a sale is under way.
    EXPECT_TRUE(checkout().state().submitInFlight);
    submit();
    EXPECT_EQ(errorOf(checkout().state()), "الطلب السابق ما زال قيد الإرسال — انتظر حتى يكتمل.");

    office.release();
    EXPECT_TRUE(outcome().success);
    // The second attempt was turned away before it reached the office.
    EXPECT_EQ(office.count(makeOrder), 1);
}

TEST_F(Sales, CheckoutOpensOnceOnTheTableThatTheFloorPlanLeftWaiting)
{
    add(sample::hummus);
    // Set outside the checkout and used up by the next start; the second start below falls back to
    // pickup without a table.
    pendingCheckoutTable = TableChoice{sample::groundFloor, sample::firstTable};
    send(CheckoutStarted{});
    waitUntil([] { return !checkout().state().floorsLoading; }, "the floors");
    EXPECT_EQ(checkout().state().orderType, "internal");
    EXPECT_EQ(checkout().state().selectedTableId, sample::firstTable);
    EXPECT_EQ(data().tableId, sample::firstTable);

    send(CheckoutDialogClosed{});
    send(CheckoutStarted{});
    EXPECT_EQ(checkout().state().orderType, "pickup");
    EXPECT_EQ(data().tableId, std::nullopt);
}

TEST_F(Sales, AnOrderTypeDropsAMethodThatItCannotBePaidWith)
{
    add(sample::hummus);
    open("pay-later");
    chooseTable();
    send(CheckoutOrderTypeChanged{"pickup"});
    // Paying later belongs to a table, so switching to pickup falls back to cash. The state and
    // the cart each hold the method and must agree.
    EXPECT_EQ(checkout().state().paymentMethod, "cash");
    EXPECT_EQ(data().paymentType, "cash");

    send(CheckoutPaymentMethodChanged{"keeta"});
    // The reverse case: a delivery app does not fit a dine-in order, so the method falls back to
    // cash again.
    send(CheckoutOrderTypeChanged{"internal"});
    EXPECT_EQ(checkout().state().paymentMethod, "cash");
    EXPECT_EQ(data().paymentType, "cash");
}

TEST_F(Sales, PayLaterGoesOutUnpaidWithoutItsCouponAndPrintsOnlyTheTicket)
{
    const SavedPrinter receipts{Role::cashier};
    const SavedPrinter kitchen{Role::kitchen};
    add(sample::grillPlatter);
    applyCoupon();
    open("pay-later");
    chooseTable();
    EXPECT_EQ(pay().success.value().kind, Kind::paidLater);

    EXPECT_EQ(json::encode(sent()["paymentData"]), R"({"type":"pay-later"})");
    EXPECT_FALSE(sent().contains("coupon"));
    // The unpaid order goes out without the coupon, and its code is remembered for the table
    // instead.
    EXPECT_EQ(sl.get<tables::TableCoupons>().codeFor(sample::firstTable), sample::percentCoupon);
    // Waiting for the ticket first gives the check for an absent receipt its meaning.
    kitchen.awaitJob();
    EXPECT_THAT(receipts.jobs(), testing::IsEmpty());
}

TEST_F(Sales, OfflinePayLaterParksTheTabAndPayingItSendsOnlyUnsentUnitsToTheKitchen)
{
    const SavedPrinter kitchen{Role::kitchen};
    add(sample::hummus, 2);
    open("pay-later");
    chooseTable();
    setOnline(false);
    EXPECT_EQ(pay().success.value().orderNumber, "1");
    kitchen.awaitJob(1);
    // What the kitchen has received is noted on the tab only after the ticket is out. Copying the
    // tab earlier would lose it, and the hummus would be sent again.
    ASSERT_EVENTUALLY(!held().orders().first().kitchenSent.isEmpty());
    const cart::HeldOrder tab = held().orders().first();
    EXPECT_EQ(tab.tableNumber, "1");

    setOnline(true);
    parking().recall(tab);
    add(sample::water);
    open("cash");
    EXPECT_EQ(checkout().state().selectedTableId, sample::firstTable);
    // The tab was parked on this device and had no order at the server, so paying sends the whole
    // cart as a normal sale.
    EXPECT_EQ(pay().success.value().kind, Kind::normal);
    kitchen.awaitJob(2);
    // The cart has two lines, but only the water is new to the kitchen; a full ticket would have
    // logged both.
    EXPECT_FALSE(printerLogHas("mode: full | items: 2"));
    EXPECT_EQ(sent()["items"].size(), 2U);
    EXPECT_THAT(held().orders(), testing::IsEmpty());
    ASSERT_EVENTUALLY(printerLogHas("Table occupied after a paid dine-in"));
}

TEST_F(Sales, PayLaterJoinsATabOnThisDeviceAndParksWhenTheServerCannotBeReached)
{
    add(sample::hummus);
    open("pay-later");
    chooseTable();
    setOnline(false);
    ASSERT_TRUE(pay().success);
    setOnline(true);

    add(sample::water);
    open("pay-later");
    chooseTable();
    // The table already has a tab on this device, so the order joins it even though the connection
    // is back, and nothing is sent.
    EXPECT_EQ(pay().success.value().orderNumber, "1");
    ASSERT_EQ(held().orders().size(), 1);
    EXPECT_EQ(held().orders().first().items.size(), 2);
    EXPECT_EQ(office.count(makeOrder), 0);

    add(sample::water);
    open("pay-later");
    send(CheckoutOrderTypeChanged{"internal"});
    waitUntil([] { return !checkout().state().floorsLoading; }, "the floors");
    send(CheckoutFloorChanged{sample::groundFloor});
    // Another table is chosen, so the tab on the first one cannot take this order.
    send(CheckoutTableChanged{"table-1-2"});
    // The server goes away without the app being told, so it tries to send first, logs the failure
    // and then parks the tab.
    office.stop();
    EXPECT_EQ(pay().success.value().kind, Kind::paidLater);
    EXPECT_TRUE(printerLogHas("PAID-LATER: ERROR="));
    EXPECT_EQ(held().orders().size(), 2);
}

TEST_F(Sales, WithAKitchenScreenOnlyASaleThatMissedTheServerPrintsItsTicketHere)
{
    // With this setting the kitchen reads orders from its own screen, so a ticket is printed here
    // only if the server did not get the order.
    await(sl.get<AppSettingsRepository>().setKitchenPrintSource("kds"));
    const SavedPrinter receipts{Role::cashier};
    const SavedPrinter kitchen{Role::kitchen};
    add(sample::hummus);
    open("cash");
    ASSERT_TRUE(pay().success);
    // The first sale must have printed before the server stops, so that the two sales cannot be
    // confused.
    receipts.awaitJob(1);

    add(sample::hummus);
    open("cash");
    office.stop();
    EXPECT_EQ(pay().success.value().kind, Kind::offline);
    receipts.awaitJob(2);
    kitchen.awaitJob(1);
    // Two sales but one ticket: the online sale sent nothing to the kitchen printer.
    EXPECT_EQ(kitchen.jobs().size(), 1);
}

} // namespace
} // namespace vantrel::checkout
