/*
 * Drives the printers that are reached through host channels or the built-in service. Replies are
 * scripted per method and used up in order, and the recorded calls show which steps a job took:
 * connecting, writing, retrying on a new connection, closing. The tests differ in what follows a
 * failure, since a print queue gets no replay while Bluetooth and built-in printers keep their
 * jobs until a health check or another job brings the link back.
 */
#include "features/printer/data/printer_data_source.h"
#include "printer_fixture.h"

namespace vantrel::printer {
namespace {

/// Printers that are reached through the host or the built-in service.
class DevicePrintersTest : public PrinterFixture {
protected:
    void SetUp() override
    {
        PrinterFixture::SetUp();
        // A channel has to be served before calls to it can be answered.
        for (const char* channel : {"vantrel/windows_printer", "vantrel/usb_printer", "vantrel/windows_bluetooth"})
            host.serve(channel);
        await(printers().connectSavedOnce());
    }

    // The number identifies one opened link; closing it hands the same number back to the host.
    static QVariant link(qint64 id) { return QVariantMap{{"ok", true}, {"link", id}}; }
    // The reason is sent in both cases and has to be ignored when the queue is ready.
    static QVariant ready(bool isReady) { return QVariantMap{{"ready", isReady}, {"reason", "paused"}}; }

    const QVariant ok = ScriptedHost::result(true);
    const QVariant failed = ScriptedHost::result(false);
    // For USB the address holds the vendor id as text and the port holds the product id.
    const PrinterDeviceEntity usb = entry("usb", PrinterType::usb, "1208", PrinterRole::cashier, 514);
    const PrinterDeviceEntity bluetooth = entry("bt", PrinterType::bluetooth, "AA:BB:CC:DD:EE:FF");
};

TEST_F(DevicePrintersTest, APrintQueueTakesTheJobInOneCallAndIsNeverReplayed)
{
    const auto queue = entry("queue", PrinterType::windows, "POS-80");
    // The first attempt to add meets a paused queue and is turned down; the second finds it ready.
    host.replies["isPrinterReady"] = {ready(false), ready(true)};
    EXPECT_FALSE(add(queue));
    ASSERT_TRUE(add(queue));

    // The second reply says "true" as a text instead of a boolean and must count as a failure.
    host.replies["printRaw"] = {ok, QVariantMap{{"ok", "true"}}};
    EXPECT_TRUE(printReceipt());
    EXPECT_EQ(host.calls.last().arguments["printerName"], "POS-80");
    EXPECT_EQ(virtual_printer::decode(host.calls.last().arguments["bytes"].toByteArray()).cuts, 1);

    EXPECT_FALSE(printReceipt());
    EXPECT_TRUE(printerLogHas("❌ Windows: Send result for queue: false (no reason)"));
    // The system's queue may have taken the job despite the failed reply, and a replay would then
    // print it twice.
    EXPECT_TRUE(printerLogHas("🚫 Not queuing receipt for queue — windows failures"));
    EXPECT_FALSE(printers().isDeviceConnected("queue"));

    runHealthCheck();
    EXPECT_TRUE(printers().isDeviceConnected("queue"));
    // The health check restores the connection without sending the failed receipt again: the two
    // calls are the two attempts above.
    EXPECT_EQ(host.methods().count("printRaw"), 2);
}

TEST_F(DevicePrintersTest, ARefusedUsbWriteGetsOneReconnectionAndOneRetry)
{
    ASSERT_TRUE(add(usb));
    // Adding the printer touches no device; the connection is opened by the first job.
    EXPECT_TRUE(host.calls.isEmpty());

    // The single connect reply serves all three connections made below. The writes fail and
    // succeed for the first receipt, then fail for the second, including its retry.
    host.replies = {{"connectUsbPrinter", {true}}, {"writeUsbPrinter", {failed, ok, failed}}};
    EXPECT_TRUE(printReceipt());
    EXPECT_THAT(host.methods(),
                ElementsAre("connectUsbPrinter", "writeUsbPrinter", "connectUsbPrinter", "writeUsbPrinter"));
    // A print may ask the user for access to the device, so prompt is true. The health check must
    // connect without asking.
    EXPECT_EQ(host.calls.first().arguments, (QVariantMap{{"vendorId", 1208}, {"productId", 514}, {"prompt", true}}));

    host.calls.clear();
    EXPECT_FALSE(printReceipt());
    // The connection of the first receipt is still in use, so this job begins with a write.
    EXPECT_THAT(host.methods(), ElementsAre("writeUsbPrinter", "connectUsbPrinter", "writeUsbPrinter"));
    EXPECT_FALSE(printers().isDeviceConnected("usb"));
}

TEST_F(DevicePrintersTest, TheHealthCheckSeesAUsbPrinterGoAndComeBack)
{
    ASSERT_TRUE(add(usb));
    // The first check finds the printer dead and fails to reconnect. The second is told that it is
    // alive, which alone is enough to mark it as connected.
    host.replies = {{"isUsbPrinterAlive", {false, true}}, {"connectUsbPrinter", {false}}};

    runHealthCheck();
    EXPECT_FALSE(printers().isDeviceConnected("usb"));
    EXPECT_EQ(host.calls.last().arguments["prompt"], false);
    EXPECT_TRUE(printerLogHas("pingOK: 0 | pingFail: 1 | skipped: 0 | btReconnected: 0"));

    runHealthCheck();
    EXPECT_TRUE(printers().isDeviceConnected("usb"));
}

TEST_F(DevicePrintersTest, AUsbPrinterWithoutAVendorIdReachesNoDevice)
{
    // An address that is no number can be saved, but a print fails before the host is called.
    ASSERT_TRUE(add(entry("usb", PrinterType::usb, "not a number")));
    EXPECT_FALSE(printReceipt());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(DevicePrintersTest, BluetoothWritesInPiecesAndStartsOverOnANewLink)
{
    ASSERT_TRUE(add(bluetooth));
    // The first write fails on link 1, so the job moves to link 2.
    host.replies = {{"connect", {link(1), link(2)}}, {"write", {failed, ok}}};

    // One byte more than a piece holds: 4097 = 4096 + 1.
    EXPECT_TRUE(await(sl.get<PrinterDataSource>().transports.sendToDevice(bluetooth, QByteArray{4097, 'x'})));
    await(printers().removePrinter("bt"));

    ASSERT_THAT(host.methods(), ElementsAre("connect", "write", "connect", "write", "write", "close"));
    // The first piece on the new link is full again, so the job restarts from its beginning
    // instead of going on after the failed write.
    EXPECT_EQ(host.calls[3].arguments["bytes"].toByteArray().size(), 4096);
    EXPECT_EQ(host.calls[4].arguments["bytes"].toByteArray().size(), 1);
    // Removing the printer closes link 2, the one in use, not the link that broke.
    EXPECT_EQ(host.calls[5].arguments, (QVariantMap{{"address", bluetooth.address}, {"link", 2}}));
}

TEST_F(DevicePrintersTest, QueuedBluetoothJobsPrintWhoeverOpensTheLinkAgain)
{
    ASSERT_TRUE(add(bluetooth));
    // The receipt finds no link and is queued; the health check then opens one and prints it.
    host.replies = {{"connect", {failed, link(1)}}, {"write", {ok}}};
    EXPECT_FALSE(printReceipt());
    runHealthCheck();
    EXPECT_TRUE(printerLogHas("✅ Pending receipt printed on bt"));
    EXPECT_TRUE(printerLogHas("btReconnected: 1"));

    // Now the open link breaks during the write and cannot be replaced, so the receipt is queued
    // again. This time the drawer pulse opens link 2, and the health check finds the printer
    // reachable.
    host.replies = {{"connect", {failed, link(2)}}, {"write", {failed, ok}}};
    EXPECT_FALSE(printReceipt());
    EXPECT_TRUE(await(printers().openCashDrawer()));
    runHealthCheck();
    EXPECT_TRUE(printerLogHas("✅ Pending receipt printed on bt"));
    EXPECT_TRUE(printerLogHas("pingOK: 1"));
}

TEST_F(DevicePrintersTest, QueuedJobsOfABuiltInPrinterPrintWhenItsServiceIsBound)
{
    ASSERT_TRUE(add(entry("own", PrinterType::sunmi, "", PrinterRole::kitchen)));
    EXPECT_FALSE(printTicket());
    runHealthCheck();
    EXPECT_FALSE(printers().isDeviceConnected("own"));

    machine.builtInPrinter.present = true;
    // Two checks in a row, because the queued ticket must come out once and not again with the
    // second check.
    runHealthCheck();
    runHealthCheck();

    EXPECT_TRUE(printers().isDeviceConnected("own"));
    ASSERT_EQ(machine.builtInPrinter.printed.size(), 1);
    EXPECT_EQ(virtual_printer::decode(machine.builtInPrinter.printed.first()).cuts, 1);
}

TEST_F(DevicePrintersTest, ScansNameWhatTheHostLists)
{
    const QVariantMap named{{"vendorId", 1208}, {"productId", 514}, {"productName", "T-80"}, {"portName", "USB001"}};
    const QVariantMap nameless{{"vendorId", 1}, {"productId", 2}, {"productName", ""}, {"portName", ""}};
    // An empty product name falls back to "USB Printer" and an empty port is left out of the
    // description. The second reply is no list and has to yield an empty result.
    host.replies["getUsbDeviceList"] = {QVariant{QVariantList{named, nameless}}, "nonsense"};
    EXPECT_THAT(await(printers().scanUsb()),
                ElementsAre(ScannedPrinterEntity{"T-80", "1208", 514, "usb", "VID: 1208 | PID: 514 | USB001"},
                            ScannedPrinterEntity{"USB Printer", "1", 2, "usb", "VID: 1 | PID: 2"}));
    EXPECT_TRUE(await(printers().scanUsb()).isEmpty());

    host.replies["isEnabled"] = {false, true};
    // The 7 is no device entry and is skipped; a name of blanks gives way to the address.
    host.replies["bondedDevices"] = {QVariant{QVariantList{7, QVariantMap{{"name", " "}, {"address", "AA"}}}}};
    // Bluetooth that is switched off is an error rather than an empty list, and the bonded devices
    // are not even asked for.
    EXPECT_THROW(await(printers().scanBluetooth()), Error);
    EXPECT_FALSE(host.methods().contains("bondedDevices"));
    EXPECT_THAT(await(printers().scanBluetooth()),
                ElementsAre(ScannedPrinterEntity{"AA", "AA", {}, "bluetooth", "AA"}));
}

} // namespace
} // namespace vantrel::printer
