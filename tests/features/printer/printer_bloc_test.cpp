/*
 * Drives PrinterBloc with events and checks the states it publishes for connecting, scanning and
 * test prints. run() follows an operation through its busy flag and returns the state it ends in,
 * while feedbackTo() waits for the feedback value to change. Saved printers, the scripted host and
 * the made-up network decide how an operation ends, so the order in which a test sets them up
 * matters.
 */
#include "features/printer/presentation/printer_bloc.h"
#include "printer_fixture.h"
#include "support/paper.h"

namespace vantrel::printer {
namespace {

class PrinterBlocTest : public PrinterFixture {
protected:
    static PrinterBloc& bloc() { return sl.get<PrinterBloc>(); }

    /// Adds the event and gives the state after `flag` has gone up and down again.
    PrinterState run(const PrinterEvent& event, bool PrinterState::* flag)
    {
        // The wait is set up before the event is added; otherwise a flag that rises at once could
        // be missed and the test would hang.
        auto started = bloc().firstWhere([flag](const PrinterState& state) { return state.*flag; });
        bloc().add(event);
        await(std::move(started));
        skipPrinterPausesUntil(clock, [&] { return !(bloc().state().*flag); });
        return bloc().state();
    }

    static PrinterFeedback feedbackTo(const PrinterEvent& event)
    {
        // Comparing with the old value works for repeated results too, because feedback ends in a
        // running number: two equal failures still differ as 1 and 2.
        const auto before = bloc().state().feedback;
        bloc().add(event);
        waitUntil([&] { return bloc().state().feedback != before; });
        return *bloc().state().feedback;
    }
};

TEST_F(PrinterBlocTest, ConnectsDisconnectsAndRemoves)
{
    const auto connect = [&](const PrinterDeviceEntity& printer) {
        return run(PrinterConnectRequested{printer}, &PrinterState::isManualConnecting);
    };
    // The failure hint depends on the printer type: a windows printer gets its own text, a tcp one
    // the general hint.
    EXPECT_EQ(connect(entry("q", "windows", "POS-80")).manualConnectStatus, "printerConnectFailedWindowsHint");
    EXPECT_EQ(connect(entry("n", "tcp", "10.0.0.9")).manualConnectStatus, "printerConnectFailedHint");

    const PrinterState connected = connect(entry("u", "usb", "1208"));
    EXPECT_TRUE(connected.manualConnectSuccess);
    EXPECT_EQ(connected.manualConnectStatus, "printerConnected");
    EXPECT_EQ(connected.savedPrinters.size(), 1);

    // Leftover work from connecting must end before the revision is read, or it could raise the
    // number and hide a disconnect that does not.
    settle();
    const qint64 revision = bloc().state().revision;
    bloc().add(PrinterDisconnectRequested{PrinterRole::cashier, "u"});
    settle();
    EXPECT_FALSE(bloc().isDeviceConnected("u"));
    EXPECT_GT(bloc().state().revision, revision);

    bloc().add(PrinterRemoveRequested{"u"});
    settle();
    EXPECT_TRUE(bloc().state().savedPrinters.isEmpty());
}

TEST_F(PrinterBlocTest, AnEmptyOrFailedDeviceScanSaysWhy)
{
    host.serve("vantrel/windows_bluetooth");
    const QVariantList paired{QVariantMap{{"name", "P58"}, {"address", "AA"}}};
    // Three scans use up the isEnabled answers in turn: on, off, on. The paired list goes to the
    // first scan, and the null reply stands for a host with nothing to list.
    host.replies = {{"isEnabled", {true, false, true}}, {"bondedDevices", {QVariant{paired}, QVariant{}}}};
    const auto scan = [&] { return run(PrinterScanBluetoothRequested{}, &PrinterState::isScanningBluetooth); };

    EXPECT_EQ(run(PrinterScanUsbRequested{}, &PrinterState::isScanningUsb).error, "printerNoUsbFoundWindows");
    EXPECT_EQ(scan().error, std::nullopt);

    const PrinterState off = scan();
    EXPECT_EQ(off.error, "البلوتوث مغلق. فعّل البلوتوث ثم أعد البحث عن الطابعات.");
    // The P58 found by the first scan stays listed although Bluetooth is now off.
    EXPECT_TRUE(off.hasScannedDevices());

    EXPECT_EQ(scan().error, "noPairedBluetoothPrinters");
}

TEST_F(PrinterBlocTest, AnEmptyNetworkScanDiagnosesTheFirstSavedNetworkPrinter)
{
    const auto scan = [&] { return run(PrinterScanNetworkRequested{}, &PrinterState::isScanningNetwork); };
    // With no printer saved there is no address to diagnose, so an empty scan leaves the diagnosis
    // unset.
    EXPECT_EQ(scan().scanDiagnosis, std::nullopt);

    store({entry("u", "usb", "1208"), entry("a", "tcp", "10.0.0.9"), entry("b", "tcp", "10.0.0.10")});
    bloc().add(PrinterStarted{});
    settle();
    EXPECT_EQ(bloc().state().savedPrinters.size(), 3);
    EXPECT_EQ(scan().scanDiagnosis, (PrinterDiagnosis{PrinterFaultKind::portClosed, "10.0.0.9"}));

    const VirtualPrinter device;
    plug(device, "10.0.0.9");
    bloc().add(PrinterScanNetworkRequested{});
    ASSERT_EVENTUALLY(bloc().state().scannedNetwork.size() == 1);
    // A scan that finds a printer also clears the diagnosis left by the one before.
    EXPECT_EQ(bloc().state().scanDiagnosis, std::nullopt);
}

TEST_F(PrinterBlocTest, EachTestPrintGivesItsOwnFeedback)
{
    EXPECT_EQ(feedbackTo(PrinterTestReceiptRequested{}), (PrinterFeedback{"printerConnectFailedShort", false, 1}));
    EXPECT_EQ(feedbackTo(PrinterTestReceiptRequested{}), (PrinterFeedback{"printerConnectFailedShort", false, 2}));
    EXPECT_EQ(feedbackTo(PrinterTestStickerRequested{}), (PrinterFeedback{"printerPrintFailed", false, 3}));

    const SavedPrinter till{PrinterRole::cashier};
    const SavedPrinter kitchen{PrinterRole::kitchen};
    EXPECT_EQ(feedbackTo(PrinterTestReceiptRequested{}), (PrinterFeedback{"printerCmdSent", true, 4}));
    EXPECT_EQ(feedbackTo(PrinterTestKitchenRequested{}), (PrinterFeedback{"printerPrintSuccess", true, 5}));
    EXPECT_EQ(feedbackTo(PrinterOpenDrawerRequested{}), (PrinterFeedback{"printerDrawerCmdSent", true, 6}));

    // The three failures came before the printers were saved, so the till's job 1 is the test
    // receipt and job 2 the drawer command. The kitchen test went to its own device and does not
    // shift these numbers.
    EXPECT_EQ(till.awaitJob(1).drawerPulses, 0);
    EXPECT_EQ(readQrCodes(till.awaitJob(1).picture()).size(), 1);
    EXPECT_EQ(till.awaitJob(2).drawerPulses, 2);
    EXPECT_EQ(kitchen.awaitJob().cuts, 1);
}

} // namespace
} // namespace vantrel::printer
