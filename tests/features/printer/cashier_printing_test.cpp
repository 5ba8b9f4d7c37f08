/*
 * Sends receipts, reports, labels and drawer pulses through printers() and checks what reaches the
 * devices. Network printers are virtual ones that record the bytes of each job, while the built-in
 * printer and the host record the calls made to them. The cases pin down which roles receive a
 * job, how often it is printed, and where the drawer pulse travels in relation to the picture.
 */
#include "features/printer/layouts/print_text.h"
#include "printer_fixture.h"
#include "support/paper.h"

namespace vantrel::printer {
namespace {

using CashierPrintingTest = PrinterFixture;

// Ten bytes that form two commands of five, which is why a job that opens the drawer counts 2
// pulses. fromHex skips the space.
const QByteArray drawerPulses = QByteArray::fromHex("1B70303330 1B70313330");

TEST_F(CashierPrintingTest, ACashReceiptArrivesOnTheSocketAsRasterCommands)
{
    const SavedPrinter till{PrinterRole::cashier};
    ASSERT_TRUE(printReceipt({.openDrawer = true}));

    const PrintJob job = till.awaitJob();
    // The ten pulse bytes come right after the first two and before the picture, so the drawer
    // need not wait for the paper.
    EXPECT_EQ(job.bytes.first(21).toHex(' ').toUpper(),
              "1B 40 1B 70 30 33 30 1B 70 31 33 30 1B 61 01 1D 76 30 00 48 00");
    EXPECT_EQ(job.bytes.last(11).toHex(' ').toUpper(), "1B 64 04 0A 0A 0A 0A 0A 1D 56 30");
    EXPECT_EQ(job.error, "");
    EXPECT_THAT(readQrCodes(job.picture()), ElementsAre(sampleReceipt("ar").qrData));
}

TEST_F(CashierPrintingTest, EveryTillPrinterPrintsItsCopiesAndEachCopyPulsesTheDrawer)
{
    // With no printer saved the result is a failure, not an empty success.
    EXPECT_FALSE(printReceipt());

    const SavedPrinter till{PrinterRole::cashier};
    // A role of its own, neither cashier nor kitchen, also gets the receipt.
    const SavedPrinter bar{"bar"};
    const SavedPrinter kitchen{PrinterRole::kitchen};
    await(printers().updatePrinterCopies("cashier", 3));
    ASSERT_TRUE(printReceipt({.openDrawer = true}));

    // Asks for the third job because the pulses must be in every copy, not just the first.
    EXPECT_EQ(till.awaitJob(3).drawerPulses, 2);
    EXPECT_EQ(bar.awaitJob().bytes, till.jobs().first().bytes);
    // The three copies were set for "cashier" alone, so this printer stays at one.
    EXPECT_EQ(bar.jobs().size(), 1);
    // The one connection stems from saving the printer; the receipt added none.
    EXPECT_EQ(kitchen.connections(), 1);
}

TEST_F(CashierPrintingTest, TheLogoOfAReceiptAlsoTopsLaterJobs)
{
    const SavedPrinter till{PrinterRole::cashier};
    const PrintBlock report = blocks::text("Settlement");
    // Printed before any receipt, to learn the height of a report without a logo.
    ASSERT_TRUE(await(printers().printWidgetByDeviceType({}, {}, report)));
    const int plainHeight = till.awaitJob(1).picture().height();

    ReceiptData receipt = sampleReceipt("en");
    receipt.logo = sampleLogo();
    ASSERT_TRUE(await(printers().printReceipt(receipt)));
    ASSERT_TRUE(await(printers().printWidgetByDeviceType({}, {}, report)));

    // The third job is the second report. It carries no logo of its own, so the extra height comes
    // from the one handed over with the receipt.
    EXPECT_GT(till.awaitJob(3).picture().height(), plainHeight + 50);
}

TEST_F(CashierPrintingTest, TheDrawerPulseIsTenBytesAndIsNeverQueued)
{
    SavedPrinter till{PrinterRole::cashier};
    EXPECT_TRUE(await(printers().openCashDrawer()));
    EXPECT_EQ(till.awaitJob().bytes, drawerPulses);

    till.setMode(Mode::refuse);
    // A queued pulse would open the drawer at some later moment, so a failed one is given up.
    EXPECT_FALSE(finish(printers().openCashDrawer()));
    EXPECT_FALSE(printerLogHas("Queued"));
}

TEST_F(CashierPrintingTest, ABuiltInPrinterGetsANarrowPictureAndThePulsesApart)
{
    // Saving succeeds while the device is absent; the failure shows up with the first print.
    ASSERT_TRUE(add(entry("own", PrinterType::sunmi, "")));
    EXPECT_FALSE(printReceipt());

    BuiltInDevice& device = machine.builtInPrinter;
    device.present = true;
    ASSERT_TRUE(printReceipt({.openDrawer = true}));

    // The picture and the pulses are two transactions, each with its own begin and end, but the
    // service is bound once for both.
    EXPECT_THAT(device.calls, ElementsAre("bind", "initialise", "begin", "image", "feed 3", "end", //
                                          "initialise", "begin", "raw", "end"));
    EXPECT_EQ(QImage::fromData(device.printed.first()).width(), 384);
    EXPECT_EQ(device.printed.last(), drawerPulses);
}

TEST_F(CashierPrintingTest, TwoJobsOnABuiltInPrinterKeepTheirTransactionsApart)
{
    machine.builtInPrinter.present = true;
    ASSERT_TRUE(add(entry("own", PrinterType::sunmi, "")));

    // Started without waiting, so that the second pulse is requested while the first is still
    // under way. Interleaved calls would show up as a second "begin" before the first "end".
    spawn(printers().openCashDrawer());
    EXPECT_TRUE(await(printers().openCashDrawer()));

    EXPECT_THAT(machine.builtInPrinter.calls,
                ElementsAre("bind", "initialise", "begin", "raw", "end", "initialise", "begin", "raw", "end"));
}

TEST_F(CashierPrintingTest, ALabelGoesOnlyToPrintersThatSpeakItsLanguage)
{
    machine.builtInPrinter.present = true;
    ASSERT_TRUE(add(entry("own", PrinterType::sunmi, "", PrinterRole::sticker)));
    // The saved sticker printer is of a type that takes no labels, so the job fails although the
    // device is present.
    EXPECT_FALSE(await(printers().printSticker()));

    const SavedPrinter labels{PrinterRole::sticker};
    EXPECT_TRUE(await(printers().printSticker()));
    EXPECT_EQ(labels.awaitJob().language, PrintJob::Language::tspl);
    EXPECT_TRUE(machine.builtInPrinter.calls.isEmpty());
}

TEST_F(CashierPrintingTest, LocalPrintingNeedsSomebodyOnItsChannel)
{
    // Nobody serves the channel yet, and the missing partner is reported as a failure and a log
    // entry.
    EXPECT_FALSE(await(printers().localPrintReceipt(sampleReceipt("ar"))));
    EXPECT_TRUE(printerLogHas("❌ localPrint error"));

    host.serve("vantrel/local_print");
    host.replies["printImage"] = {true};
    EXPECT_TRUE(await(printers().localPrintCustomWidget(blocks::text("Settlement"), 384)));
    // The picture is twice as wide as requested: 2 × 384 = 768.
    EXPECT_EQ(QImage::fromData(host.calls.at(0).arguments["bytes"].toByteArray()).width(), 768);
}

} // namespace
} // namespace vantrel::printer
