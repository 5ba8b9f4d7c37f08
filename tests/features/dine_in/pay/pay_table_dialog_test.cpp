/*
 * Pays a table's bill through the dialog and checks what the office is asked to book, what the
 * cashier is told, and what becomes of a card charge whose booking failed. A test books orders
 * first, may then remember a coupon or hold a charge, and only after that opens the dialog, which
 * takes the bill as it is at that moment. Pressing pay leads either to a closed dialog, whose
 * answer can be taken once, or to a message in a dialog that stays open. Held charges live in a
 * repository outside the dialog, under a key made from the bill, so they outlast it.
 */
#include "features/dine_in/pay/pay_fixture.h"

#include "core/network/error_mapper.h"
#include "features/checkout/domain/nearpay_logger.h"
#include "shared/navigation/navigator.h"
#include "support/printing.h"

namespace vantrel::test {
namespace {

namespace PrinterRole = printer::PrinterRole;

using tables::HeldCardCharge;

// The total of a bill that holds just the one order book() places by default.
constexpr double kebab = 43.25;

// The fixture's card terminal records each request and always fails, so an empty list of charges
// shows that the card was never asked for money.
class PayTableDialog : public PayTableFixture {
protected:
    static bool terminalLogHas(const QString& text)
    {
        // Looks for part of a message in any entry, so neither the order of the entries nor their
        // number is checked.
        return std::ranges::any_of(checkout::NearpayLogger::instance().entries(),
                                   [&](const auto& entry) { return entry.message.contains(text); });
    }

    /// An approved card charge of the first table's bill that the server never booked.
    void holdCharge(double total, double discount = 0)
    {
        // Needs a booked order, since without an open session value() would throw. The bill is
        // read here because its group and id make up the key.
        await(tables().fetchFloors(sample::mainBranch));
        await(tables().openTableSession(ground, first));
        const tables::TableSessionEntity bill = tables().currentSession().value();
        // The key is built the same way as in openDialog, which is how the dialog finds this
        // charge. The whole total counts as paid by card, and a coupon is attached only when there
        // is a discount.
        held().hold(tables::HeldCardCharges::tableBill(bill.currentGroupId, bill.id),
                    {.transactionId = "tx-1",
                     .rrn = "rrn-1",
                     .total = total,
                     .networkPaid = total,
                     .coupon = discount > 0 ? std::optional<QString>{sample::largeCoupon} : std::nullopt,
                     .discount = discount});
    }
};

// The bill of a pay-later checkout that kept its coupon for the table's payment.
TEST_F(PayTableDialog, TheKeptCouponOpensTheBillAtItsDiscountAndASplitPaysItBeforeTheReceiptPrints)
{
    SavedPrinter receipts{PrinterRole::cashier};
    // The stalled printer keeps the receipt from finishing, so a dialog that waited for it would
    // not close.
    receipts.setMode(VirtualPrinter::Mode::stall);
    book(sample::grillPlatter);
    tables().rememberTableCoupon(first, sample::percentCoupon);
    openDialog();
    // Ten percent of 115.00 is 11.50, which leaves 103.50 due. With 30 in cash the card part fills
    // itself with 73.50.
    EXPECT_EQ(textOf("payTableGrandTotal"), "115.00 SAR");
    EXPECT_EQ(textOf("payTableDue"), "103.50 SAR");
    EXPECT_EQ(textOf("tableCouponCode"), "WELCOME10");
    EXPECT_EQ(textOf("tableCouponStatus"), "Discount: -11.50 SAR");

    tap("method:cash-card");
    type("cashPaid", "30");
    EXPECT_EQ(textOf("cardPaid"), "73.50");
    tap("payTableButton");

    EXPECT_TRUE(closedWith());
    EXPECT_EQ(paymentData().dump(), R"({"type":"cash-card","cashPaid":30.0,"networkPaid":73.5})");
    EXPECT_EQ(office.lastRequest(payBill).json["coupon"], "WELCOME10");
    EXPECT_TRUE(receipts.jobs().isEmpty()) << "the dialog does not wait for the receipt";
    ASSERT_EVENTUALLY(!office.state().table(first).occupied);

    receipts.setMode(VirtualPrinter::Mode::print);
    const PrintJob receipt = receipts.awaitJob();
    // Part of this payment is cash, so the receipt has to open the drawer.
    EXPECT_GT(receipt.drawerPulses, 0);
    EXPECT_TRUE(printerLogHas("PAY-TABLE: ✅ print finished"));
}

// A coupon that lowered the total under a split typed before it used to leave the card part as it was, so the
// payment booked more than was due.
TEST_F(PayTableDialog, ACouponAppliedAfterASplitRefillsTheCardPart)
{
    book(sample::grillPlatter);
    openDialog();
    tap("method:cash-card");
    type("cashPaid", "30");
    // The card part is what remains of the amount due: 115.00 less 30 is 85.00, and 103.50 less 30
    // is 73.50 once the coupon counts.
    EXPECT_EQ(textOf("cardPaid"), "85.00");

    applyCoupon(sample::percentCoupon);
    EXPECT_EQ(textOf("payTableDue"), "103.50 SAR");
    EXPECT_EQ(textOf("cardPaid"), "73.50");

    // Emptying the code takes the discount back at once, and the card part returns to 85.00
    // without a press on apply.
    type("tableCouponCode", "");
    EXPECT_EQ(textOf("cardPaid"), "85.00");
    applyCoupon(sample::percentCoupon);
    tap("payTableButton");
    EXPECT_TRUE(closedWith());
    EXPECT_EQ(paymentData().dump(), R"({"type":"cash-card","cashPaid":30.0,"networkPaid":73.5})");
}

TEST_F(PayTableDialog, ABillChangedOnAnotherDeviceIsRefusedOnceTheRefreshShowsIt)
{
    book();
    openDialog();
    // Booked after the dialog opened, so the dialog still shows 43.25 while the office now has
    // 57.25. Paying reads the bill again first and stops at the difference.
    book(sample::hummus);
    tap("payTableButton");
    waitForText(said("tableBillChanged"));
    EXPECT_EQ(office.count(payBill), 0);
    EXPECT_TRUE(canPay()) << "the cashier may look again and pay";
}

TEST_F(PayTableDialog, ARefreshThatHangsIsWaitedForFiveSecondsAndThenIgnored)
{
    book();
    openDialog();
    office.failOnce(readBill, Fault::hang());
    tap("payTableButton");
    // The read must be under way before the clock moves, or the five seconds would not have begun
    // to run.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    clock.advance(4900ms);
    settle();
    EXPECT_EQ(office.count(payBill), 0);
    // This completes the five seconds. The payment then goes out for the bill as the dialog had
    // it, and closes the dialog.
    clock.advance(100ms);
    EXPECT_TRUE(closedWith());
    EXPECT_EQ(paymentData().dump(), R"({"type":"cash","cashPaid":43.25})");
    // Lets the read that is still held go, so that it does not stay open past the test.
    office.release();
}

TEST_F(PayTableDialog, AnUncheckedCouponIsSentAsTypedAndTheServersOwnDiscountIsTold)
{
    book(sample::grillPlatter);
    tables().rememberTableCoupon(first, sample::percentCoupon);
    // With the coupon list out of reach the code can be neither confirmed nor refused, so the
    // dialog takes nothing off and the due stays at 115.00.
    office.failAlways(listCoupons, Fault::error(503));
    openDialog();
    EXPECT_EQ(textOf("tableCouponStatus"), said("couponUnverifiedNow"));
    EXPECT_EQ(textOf("payTableDue"), "115.00 SAR");

    tap("payTableButton");
    EXPECT_TRUE(closedWith());
    EXPECT_EQ(office.lastRequest(payBill).json["coupon"], "WELCOME10");
    EXPECT_EQ(paymentData()["cashPaid"], 115);
    // The office applies the ten percent by itself and books 103.50, while the cashier took the
    // full 115.00. The notice is the only place where that difference shows.
    EXPECT_EQ(toastText(), "The server booked 103.50 SAR, but 115.00 SAR was charged. Check the receipt.");
    // This notice stays longer than 11 seconds and is gone by 13.
    clock.advance(11s);
    EXPECT_NE(toastText(), "");
    clock.advance(2s);
    ASSERT_EVENTUALLY(toastText().isEmpty());
}

TEST_F(PayTableDialog, WhatIsTypedDecidesWhetherAndHowItCanBePaid)
{
    book();
    openDialog();
    EXPECT_EQ(textOf("payTableButton"), "Pay 43.25 SAR");
    EXPECT_TRUE(canPay()) << "cash with nothing typed pays the total";
    type("cashPaid", "20");
    EXPECT_FALSE(canPay());
    EXPECT_TRUE(find("shortPayment"));
    // 50.00 against 43.25 gives 6.75 back.
    type("cashPaid", "50");
    EXPECT_TRUE(canPay());
    EXPECT_EQ(textOf("changeDue"), "6.75 SAR");

    tap("method:cash-card");
    EXPECT_EQ(textOf("cashPaid"), "");
    EXPECT_FALSE(canPay());
    EXPECT_FALSE(find("shortPayment")) << "nothing typed yet";
    // A card amount that covers the whole bill leaves nothing for cash, so the cash field stays
    // empty and the split is refused when pay is pressed.
    type("cardPaid", "43.25");
    EXPECT_EQ(textOf("cashPaid"), "");
    tap("payTableButton");
    waitForText(said("cashCardNeedsCash"));
    EXPECT_EQ(office.count(payBill), 0);

    tap("method:cash-card");
    EXPECT_FALSE(find("checkoutError")) << "choosing a method again clears the error";
    EXPECT_EQ(textOf("cardPaid"), "");
    // The other way round is accepted: cash that covers everything is booked as a plain cash
    // payment, without a card part.
    type("cashPaid", "43.25");
    EXPECT_EQ(textOf("cardPaid"), "");
    tap("payTableButton");
    EXPECT_TRUE(closedWith());
    EXPECT_EQ(paymentData().dump(), R"({"type":"cash","cashPaid":43.25})");
}

TEST_F(PayTableDialog, CardBooksTheWholeBillWithoutATerminal)
{
    book();
    openDialog();
    tap("method:card");
    tap("payTableButton");
    EXPECT_TRUE(closedWith());
    EXPECT_EQ(paymentData().dump(), R"({"type":"card","networkPaid":43.25})");
    EXPECT_TRUE(charges.isEmpty());
}

TEST_F(PayTableDialog, ClosingAnswersFalseAndAFailedBookingShowsWhyAndKeepsTheBill)
{
    book();
    openDialog();
    // The status is 200 and the body says success, yet the dialog must not take this as a booking:
    // it stays open and the session is kept.
    office.failOnce(payBill, Fault::answer(200, {{"success", true}, {"groupPaymentSessionId", 7}}));
    tap("payTableButton");
    waitForText(said("tablePayNotBooked"));
    EXPECT_TRUE(tables().currentSession().has_value());

    office.failOnce(payBill, Fault::close());
    tap("payTableButton");
    waitFor("checkoutError");
    // The second press sent one more request, and the broken connection did not make the till
    // repeat it on its own.
    EXPECT_EQ(office.count(payBill), 2);

    tapOutside();
    EXPECT_TRUE(find("payTableDialog")) << "a tap outside does not close it";
    tap("payTableDialog/close");
    EXPECT_FALSE(closedWith());
}

// What the till itself says of a failure is in the window's language, and follows it when it changes.
TEST_F(PayTableDialog, AFailedPaymentSaysWhyInTheWindowsLanguage)
{
    book();
    openDialog();
    // The closed connection comes last on purpose, because its message must still be showing when
    // the language changes below.
    for (const auto& [fault, key] : {std::pair{Fault::error(503), "errorServerUnavailable"},
                                     std::pair{Fault::close(), "errorNoAnswerMayBeRecorded"}}) {
        office.failOnce(payBill, fault);
        tap("payTableButton");
        waitForText(said(key));
        EXPECT_FALSE(said(key).contains(QRegularExpression{"\\p{Arabic}"})) << key;
        EXPECT_TRUE(find("payTableDialog"));
        // A payment that may have been booked is re-read before the next press.
        waitUntil([] { return !tables().isActing() && !tables().isBillLoading(); }, "the bill read again");
    }
    setLanguage("ar");
    waitForText(said("errorNoAnswerMayBeRecorded"));
    // The wording has to be the one the error mapper gives for a broken answer to a write, and not
    // a text of the dialog's own.
    EXPECT_EQ(said("errorNoAnswerMayBeRecorded"),
              ErrorMapper::friendlyWrite(NetworkException{NetworkException::Kind::BrokenAnswer}));
}

TEST_F(PayTableDialog, AHeldChargeIsBookedAgainWithoutChargingTheCard)
{
    book();
    holdCharge(kebab);
    openDialog();
    EXPECT_TRUE(find("cardChargedNotice"));
    // The card has already paid a fixed amount, so neither the method nor a coupon may change what
    // is booked for it.
    EXPECT_FALSE(waitFor("tablePayMethods").isEnabled());
    EXPECT_FALSE(waitFor("tableCouponCode").isEnabled());

    // The first retry fails as well, which must leave the charge held and the dialog ready for
    // another press.
    office.failOnce(payBill, Fault::error(500));
    tap("payTableButton");
    waitFor("checkoutError");
    EXPECT_TRUE(
        terminalLogHas("PAY_TABLE: pay FAILED after APPROVED charge — held for the retry | transactionId=tx-1"));
    EXPECT_TRUE(held().of(billKey)) << "the failure leaves the charge for the next try";

    // The failed answer put the bill behind; its next read lets the retry go.
    ASSERT_EVENTUALLY(!tables().payRefusal({.groupId = tables().currentSession()->currentGroupId, .total = kebab}));
    tap("payTableButton");
    EXPECT_TRUE(closedWith());
    // The booking carries the ids of the earlier charge, and no new charge is requested. Only
    // after this success is the held one let go.
    EXPECT_EQ(paymentData().dump(), R"({"type":"card","networkPaid":43.25,"transactionId":"tx-1","rrn":"rrn-1"})");
    EXPECT_TRUE(terminalLogHas("PAY_TABLE: retry reuses the held charge | transactionId=tx-1 | rrn=rrn-1"));
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_FALSE(held().of(billKey));
}

TEST_F(PayTableDialog, AHeldChargeForAnotherTotalIsNotBookedAndStaysUntilAsked)
{
    book();
    // Held at 43.26 against a bill of 43.25: a single hundredth is enough to stop the booking.
    holdCharge(kebab + 0.01);
    openDialog();
    tap("payTableButton");
    waitForText(said("cardChargedTotalChanged"));
    EXPECT_EQ(office.count(payBill), 0);
    EXPECT_TRUE(terminalLogHas("PAY_TABLE: retry BLOCKED — bill is now 43.25, the held charge was taken for another"));

    // Closing with money already taken asks for confirmation first. Confirming answers false, like
    // any other close without a payment.
    tap("payTableDialog/close");
    EXPECT_EQ(textOf("dialogTitle"), said("cardChargedCloseTitle"));
    tap("dialogConfirm");
    EXPECT_FALSE(closedWith());
    EXPECT_TRUE(held().of(billKey)) << "closing keeps the charge for the next dialog";
}

// The screen under the dialog can go while the payment is on its way, as at a sign-out.
TEST_F(PayTableDialog, WhatNeedsNoScreenStillHappensWhenTheDialogGoesMidPayment)
{
    const SavedPrinter receipts{PrinterRole::cashier};
    book();
    holdCharge(kebab);
    openDialog();
    office.failOnce(payBill, Fault::hang());
    tap("payTableButton");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // Removes the dialog directly, without the question that its close button would ask, while the
    // payment is still held at the office.
    Navigator::close(&waitFor("payTableDialog"));
    EXPECT_FALSE(closedWith());

    // The payment now succeeds with no dialog left, and the rest must follow all the same: the
    // charge is let go, the receipt prints and the table becomes free.
    office.release();
    ASSERT_EVENTUALLY(!held().of(billKey));
    EXPECT_EQ(receipts.awaitJob().drawerPulses, 0) << "the card took it all";
    EXPECT_FALSE(office.state().table(first).occupied);
}

TEST_F(PayTableDialog, ABookingThatFailsAfterTheDialogWentIsLoggedAndTheChargeKept)
{
    book();
    holdCharge(kebab);
    openDialog();
    Fault refusedLater = Fault::error(500);
    // The request is held first and fails only on release, so the error arrives after the dialog
    // has gone.
    refusedLater.timing = Fault::Timing::HeldRequest;
    office.failOnce(payBill, refusedLater);
    tap("payTableButton");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    Navigator::close(&waitFor("payTableDialog"));
    EXPECT_FALSE(closedWith());
    office.release();
    ASSERT_EVENTUALLY(terminalLogHas("held for the retry (dialog gone) | transactionId=tx-1"));
    EXPECT_TRUE(held().of(billKey));
}

class PayTableDialogWithoutDrawer : public PayTableDialog {
protected:
    // Set in the constructor because SetUp reads it, and the test framework constructs the fixture
    // before it calls SetUp.
    PayTableDialogWithoutDrawer() { hasDrawer = false; }
};

TEST_F(PayTableDialogWithoutDrawer, SendsNothingAndAsksForAShift)
{
    book();
    openDialog();
    tap("payTableButton");
    waitForText(said("shiftRequiredTitle"));
    EXPECT_EQ(office.count(payBill), 0);
}

TEST_F(PayTableDialog, TheCardsShowTheCustomerAndTheDiscountsAlreadyBooked)
{
    Json round = sample::tableRound(sample::grillPlatter, 1, first);
    round["customer"] = {{"phone", "+966500000001"}, {"name", "Sara"}};
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", round);
    book();
    book(sample::hummus);
    // The coupon discount counts where there is one, and else the order's whole discount.
    Json answer = billAnswer();
    Json& orders = answer["table"]["orders"];
    // The first order has no coupon discount, so its whole 5 counts. The second has one, so 3
    // counts and not 9. Together they give the 8.00 expected below.
    orders[0].update({{"couponDiscount", 0}, {"totalDiscount", 5}});
    orders[1].update({{"couponDiscount", 3}, {"totalDiscount", 9}});
    // Replaces one read only, the one with which openDialog loads the bill.
    office.failOnce(readBill, Fault::answer(200, answer));
    openDialog();
    EXPECT_EQ(textOf("payTableNumber"), "Table 1");
    EXPECT_EQ(textOf("payTableOrderCount"), "3 unpaid orders");
    EXPECT_EQ(textOf("payTableCustomer"), "Sara · +966500000001");
    EXPECT_EQ(textOf("payTableBookedDiscount"), "- 8.00 SAR");
    EXPECT_EQ(textOf("payTableOrders"), "#101 1 item 115.00 SAR #102 1 item 43.25 SAR #103 1 item 14.00 SAR");
    EXPECT_FALSE(find("payTableGrandTotal")) << "no coupon on the payment, so nothing is struck through";
}

TEST_F(PayTableDialog, ANameWithoutAPhoneShowsNoCustomerCard)
{
    // The comma makes sure that the order is booked before the bill is read.
    Json answer = (book(), billAnswer());
    answer["table"]["customer"] = {{"name", "Sara"}};
    office.failOnce(readBill, Fault::answer(200, answer));
    openDialog();
    EXPECT_FALSE(find("payTableCustomer"));
    EXPECT_FALSE(find("payTableBookedDiscount"));
}

TEST_F(PayTableDialog, ABillWithNothingLeftToPayCannotBePaid)
{
    book();
    // The discount of 50 is larger than the 43.25 ordered. The due must read 0.00 and not a
    // negative amount, and with nothing to pay the button is off.
    holdCharge(0, 50);
    openDialog();
    EXPECT_EQ(textOf("tableCouponCode"), sample::largeCoupon);
    EXPECT_EQ(textOf("payTableDue"), "0.00 SAR");
    EXPECT_EQ(textOf("payTableButton"), said("noOrdersToPay"));
    EXPECT_FALSE(canPay());
}

} // namespace
} // namespace vantrel::test
