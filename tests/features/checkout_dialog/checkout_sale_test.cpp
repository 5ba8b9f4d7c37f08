/*
 * Follows sales from the dialog to everything they touch: the order at the simulated office, the
 * receipt and kitchen printers, and the customer's screen. Much of it concerns timing, so requests
 * are made to hang while the dialog is tapped, closed, reopened or covered by a menu, and are then
 * released. The invariant behind those cases is that one sale books one order, checked by counting
 * requests, orders and idempotency keys.
 */
#include "features/checkout_dialog/dialog_fixture.h"

#include "app/platform_layers.h"
#include "core/network/error_mapper.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/printer/domain/printer_logger.h"
#include "host/channels/printer_channel_host.h"
#include "scripted_devices.h"
#include "support/printing.h"

#include <QRegularExpression>
#include <QTest>
#include <QUuid>

namespace vantrel::test {
namespace {

namespace PrinterRole = printer::PrinterRole;
namespace PrinterType = printer::PrinterType;

class RecordingDisplay : public SecondDisplay {
public:
    // The list is held by reference and must outlive the display. The fixture owns it, so a test
    // can read it directly.
    explicit RecordingDisplay(QList<double>& paidTotals) : paidTotals_(paidTotals) {}

    QList<int> displays() override { return {mainDisplay, 1}; }
    bool showSecondaryWindow(int, const QString&) override { return true; }

    void transferData(const QString& text) override
    {
        // Other messages, such as cart updates, are ignored, so the list holds one total per paid
        // view sent.
        if (Json message = json::parse(text); message["type"] == "payment_success")
            paidTotals_.append(message["total"].get<double>());
    }

private:
    QList<double>& paidTotals_;
};

class SaleByDialog : public CheckoutDialogFixture {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        platform.secondDisplay = std::make_unique<RecordingDisplay>(paidTotals);
    }

    void TearDown() override
    {
        // The host was built on the app's message channels, so it has to go before the base class
        // takes the app down.
        channelHost.reset();
        CheckoutDialogFixture::TearDown();
    }

    // Connects a saved printer through the channel host, makes a cash sale and decodes the bytes
    // the device got. The received list is taken by reference because it fills up during the sale,
    // after the call has begun.
    void expectReceiptThroughTheHost(const printer::PrinterDeviceEntity& saved,
                                     const host::scripted::ByteList& received)
    {
        devices.usb->plugIn("vid_04b8&pid_0202");
        channelHost.emplace(sl.get<MessageChannels>(), devices.devices());
        beginCheckout();
        // Connecting includes pauses on the simulated clock, which this helper moves on while it
        // waits.
        ASSERT_TRUE(awaitThroughPauses(clock, sl.get<printer::PrinterRepository>().connectDevice(saved)));

        // Cleared so that the finish message awaited below can come only from this receipt and not
        // from earlier printing.
        printer::PrinterLogger::instance().clear();
        checkout::payCash(200);
        skipPrinterPausesUntil(clock, [] { return printerLogHas("BG: print finished"); });
        const PrintJob job = virtual_printer::decode(QByteArrayView{received}.toByteArray());
        EXPECT_EQ(job.error, "");
        EXPECT_EQ(job.cuts, 1);
        // The sale is paid in cash, so the receipt job has to open the drawer as well.
        EXPECT_GT(job.drawerPulses, 0);
    }

    QList<double> paidTotals;
    host::scripted::Machine devices;
    std::optional<host::PrinterChannelHost> channelHost;
};

TEST_F(SaleByDialog, Cash200For115)
{
    beginCheckout();
    // One printer per role, so that the receipt and the kitchen ticket can be told apart.
    const SavedPrinter receipts{PrinterRole::cashier};
    const SavedPrinter kitchen{PrinterRole::kitchen};
    checkout::chooseMethod("cash");
    type("cashPaid", "200");
    EXPECT_EQ(textOf("summarySubtotal"), "100.00 SAR");
    EXPECT_EQ(textOf("summaryVat"), "15.00 SAR");
    // 100 plus 15 VAT is 115, and 200 less 115 leaves 85.
    EXPECT_EQ(textOf("changeDue"), "85.00 SAR");
    for (const char* needed : {"summaryTotal", "orderType:pickup", "method:cash", "cashPaid", "changeDue"})
        EXPECT_TRUE(isInView(needed)) << needed;
    checkout::confirm();

    EXPECT_THAT(toastText().toStdString(), testing::HasSubstr("#101"));
    EXPECT_TRUE(cart().items().isEmpty());
    ASSERT_EQ(office.count(makeOrder), 1);
    // fromString gives a null id for text that is not a UUID, so a missing or malformed key fails
    // here.
    EXPECT_FALSE(QUuid::fromString(office.lastRequest(makeOrder).header("Idempotency-Key")).isNull());
    EXPECT_EQ(office.lastRequest(makeOrder).json["paymentData"]["cashPaid"], 200);
    // Cash opens the drawer through the cashier's receipt; the kitchen ticket must leave it shut.
    EXPECT_GT(receipts.awaitJob().drawerPulses, 0);
    EXPECT_EQ(kitchen.awaitJob().drawerPulses, 0);

    tapText(said("printInvoice"));
    // A reprint takes no money, so the second job has no drawer pulse. Neither has the third,
    // which is paid by card.
    EXPECT_EQ(receipts.awaitJob(2).drawerPulses, 0);

    addToCart(sample::hummus);
    checkout::open();
    checkout::payCard();
    EXPECT_EQ(receipts.awaitJob(3).drawerPulses, 0);
}

TEST_F(SaleByDialog, DoubleClickingPayMakesOneSale)
{
    beginCheckout();
    // Keeps the first request open, so the later clicks arrive while the sale is still under way.
    office.failOnce(makeOrder, Fault::hang());
    QWidget& pay = waitFor("confirmPayment");
    // Sent to the native window, so that Qt delivers the clicks to the button as it would real
    // ones.
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, pay.mapTo(&window(), pay.rect().center()));
    awaitHeldRequest();
    // A further tap while the request is held must be ignored as well.
    tap(pay);
    clock.advance(5s);
    waitForText(said("slowServerHint"));

    office.release();
    waitUntilGone("checkoutDialog");
    EXPECT_EQ(office.count(makeOrder), 1);
}

TEST_F(SaleByDialog, TheSecondHalfOfADoubleTapThatOpenedItDoesNotPay)
{
    beginCheckout(phoneWindow);
    QWidget& pay = waitFor("confirmPayment");
    const QPointF middle = pay.rect().center();
    // A double-click and a release with no press before them: what the button gets when the first
    // tap landed on whatever opened the dialog. They go straight to the widget, so nothing filters
    // them on the way.
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event{type, middle, pay.mapToGlobal(middle), Qt::LeftButton, {}, {}};
        QCoreApplication::sendEvent(&pay, &event);
    }
    settle();
    // The stray tap is swallowed without disabling the button for a real one.
    EXPECT_TRUE(canPay());
    EXPECT_EQ(office.count(makeOrder), 0);
}

TEST_F(SaleByDialog, ClosedInMidSaleItStillMakesOneSale)
{
    beginCheckout();
    office.failOnce(makeOrder, Fault::hang());
    checkout::submit();
    awaitHeldRequest();
    checkout::close();
    checkout::open();
    // The reopened dialog knows of the sale still under way. If it allowed paying, the same cart
    // could be booked twice.
    EXPECT_FALSE(canPay());
    press(Qt::Key_Escape);

    office.release();
    // The result still arrives with the dialog closed: the order number is shown and the cart
    // emptied.
    waitForText("#101");
    EXPECT_TRUE(cart().items().isEmpty());
    EXPECT_EQ(office.count(makeOrder), 1);

    addToCart(sample::hummus);
    checkout::open();
    // The block ends with the sale, so the next cart can be paid.
    EXPECT_TRUE(checkout::isOpen() && canPay());
}

TEST_F(SaleByDialog, AFailureAfterClosingReappearsAndPayingAgainBooksNothingTwice)
{
    beginCheckout();
    // The office books the order but its answer does not come, so the till cannot tell whether the
    // sale was recorded.
    office.failOnce(makeOrder, Fault::commitThenHang());
    checkout::submit();
    awaitHeldRequest();
    checkout::close();
    office.dropHeld();
    // With the dialog closed the failure appears as a toast; its text is kept to compare with the
    // one shown on reopening.
    const QString failure = textOf("toastMessage");

    checkout::open();
    EXPECT_EQ(textOf("checkoutError"), failure);
    EXPECT_EQ(textOf("summaryTotal"), "115.00 SAR");
    checkout::confirm();
    const auto attempts = office.requests(makeOrder);
    ASSERT_EQ(attempts.size(), 2);
    // The retry has to repeat the key, as this is how the office recognises the order. Two
    // requests then leave one order.
    EXPECT_EQ(attempts[0].header("Idempotency-Key"), attempts[1].header("Idempotency-Key"));
    EXPECT_EQ(office.state().orders.size(), 1);
}

TEST_F(SaleByDialog, AFailureIsSaidInTheWindowsLanguage)
{
    setLanguage("en");
    beginCheckout();
    office.failOnce(makeOrder, Fault::commitThenDrop());
    checkout::submit();
    waitFor("checkoutError");
    // Resolved to text before the language changes, since the same key gives Arabic afterwards.
    const QString english = vantrel::tr("errorNoAnswerMayBeRecorded")();
    EXPECT_EQ(textOf("checkoutError"), english);
    EXPECT_FALSE(english.contains(QRegularExpression{"\\p{Arabic}"}));

    setLanguage("ar");
    // The error already on screen has to be translated again; keeping the finished text would
    // leave it in English.
    waitForText(vantrel::tr("errorNoAnswerMayBeRecorded")());
    EXPECT_EQ(textOf("checkoutError"), ErrorMapper::friendlyWrite(TimeoutException{}));
}

TEST_F(SaleByDialog, ASaleThatEndsUnderAnOpenMenuClosesTheDialogAfterIt)
{
    beginCheckout();
    checkout::chooseDineIn(sample::groundFloor, sample::firstTable);
    office.failOnce(makeOrder, Fault::hang());
    checkout::submit();
    awaitHeldRequest();
    // Opens the floor menu on top of the dialog while the sale is pending, so the sale ends with
    // the menu still in front.
    tap("floorField");
    office.release();
    waitForText("#101");
    press(Qt::Key_Escape);
    // One Escape closes the menu, and the dialog then has to be gone too, without a second key.
    EXPECT_FALSE(find("picker") || checkout::isOpen());
}

TEST_F(SaleByDialog, TheCustomerSeesEachSalesOwnTotalAsPaidButNotPayLater)
{
    prepareSale();
    // Gives the customer screen its 800 ms to open before the first sale.
    clock.advance(800ms);
    checkout::open();
    checkout::payCash();
    addToCart(sample::hummus);
    checkout::open();
    checkout::payCard();

    addToCart(sample::water);
    checkout::open();
    checkout::chooseDineIn(sample::groundFloor, sample::firstTable);
    checkout::chooseMethod("pay-later");
    checkout::confirm();
    // 115 and then 14, each without the other's amount. The water has been ordered but not paid
    // for, so it adds no entry.
    EXPECT_THAT(paidTotals, testing::ElementsAre(115, 14));
}

TEST_F(SaleByDialog, NothingIsSentWithoutADrawer)
{
    // Must be set before beginCheckout prepares the sale.
    hasDrawer = false;
    beginCheckout();
    checkout::submit();
    EXPECT_EQ(textOf("dialogTitle"), said("shiftRequiredTitle"));
    tap("dialogConfirm");
    // Dismissing the notice leaves the sale intact and payable.
    EXPECT_TRUE(canPay());
    EXPECT_EQ(office.count(makeOrder), 0);
}

TEST_F(SaleByDialog, NothingIsSentOnceTheCashierAppIsGone)
{
    beginCheckout();
    office.state().app("cashier")["installed"] = false;
    auto& session = sl.get<auth::AuthBloc>();
    // A copy from before the refresh. The wait ends when the session's apps differ from it, so
    // submit cannot run on the old list.
    const auto before = session.state().apps;
    session.add(auth::AuthUserRefreshRequested{});
    waitUntil([&] { return session.state().apps != before; }, "the refresh");

    checkout::submit();
    EXPECT_EQ(toastText(), said("cashierModuleRestrictedLine1"));
    EXPECT_EQ(office.count(makeOrder), 0);
}

TEST_F(SaleByDialog, AReceiptReachesASavedUsbPrinter)
{
    // The address and port are the vendor and product ids in decimal: 1208 is hex 04b8 and 514 is
    // hex 0202, which match the device plugged in by the helper.
    expectReceiptThroughTheHost({.id = "usb",
                                 .name = "usb",
                                 .type = PrinterType::usb,
                                 .address = "1208",
                                 .port = 514,
                                 .role = PrinterRole::cashier},
                                devices.usb->received);
}

TEST_F(SaleByDialog, AReceiptReachesASavedBluetoothPrinter)
{
    // Found by its hardware address, so no port is given. The USB device is plugged in here too,
    // and the receipt must still go to this one.
    expectReceiptThroughTheHost({.id = "bt",
                                 .name = "bt",
                                 .type = PrinterType::bluetooth,
                                 .address = "AA:BB:CC:DD:EE:FF",
                                 .role = PrinterRole::cashier},
                                devices.bluetooth->received);
}

} // namespace
} // namespace vantrel::test
