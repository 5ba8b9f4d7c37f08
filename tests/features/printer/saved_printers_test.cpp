/*
 * Checks how the repository keeps its saved printers through restarts, duplicates, damaged storage
 * and failed attempts to add one. The tests compare three things: the list in the preferences, the
 * connections tried on the made-up network, and what reaches the virtual printers.
 */
#include "printer_fixture.h"

namespace vantrel::printer {
namespace {

using SavedPrintersTest = PrinterFixture;

TEST_F(SavedPrintersTest, SurviveARestartAndAreConnectedOnce)
{
    const SavedPrinter till{PrinterRole::cashier};
    await(printers().updatePrinterCopies("cashier", -2));
    // A count below one is raised to 1, so a receipt cannot silently print zero times.
    EXPECT_EQ(printers().savedPrinters().first().copies, 1);
    await(printers().updatePrinterCopies("cashier", 2));

    restart();
    machine.lan.tried.clear();
    // The second call starts while the first is still unfinished; both must share one attempt,
    // hence one address tried.
    auto first = printers().connectSavedOnce();
    await(printers().connectSavedOnce());
    await(std::move(first));

    EXPECT_EQ(machine.lan.tried.size(), 1);
    EXPECT_TRUE(printers().isRoleConnected(PrinterRole::cashier));
    EXPECT_TRUE(printReceipt());
    // Two copies arrive as two jobs, each to be cut on its own.
    EXPECT_EQ(till.awaitJob(2).cuts, 1);

    await(printers().removePrinter("cashier"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(printReceipt());
}

TEST_F(SavedPrintersTest, OneDeviceIsKeptOnceForEachRole)
{
    store({entry("old", "tcp", "10.0.0.9"), entry("kitchen", "tcp", "10.0.0.9", "kitchen"),
           entry("new", "tcp", "10.0.0.9")});
    await(printers().loadSavedPrinters());
    // Of two cashier entries for one device the later one stays; the kitchen entry has another
    // role and is kept too.
    EXPECT_THAT(stored(), ElementsAre("kitchen@10.0.0.9", "new@10.0.0.9"));
    EXPECT_EQ(preferences().getStringList("printer_scan_subnets"), QStringList{"10.0.0"});

    const VirtualPrinter device;
    plug(device, "10.0.0.9");
    ASSERT_TRUE(add(entry("again", "tcp", "10.0.0.9", "kitchen")));
    ASSERT_TRUE(add(entry("once more", "tcp", "10.0.0.9", "kitchen")));
    EXPECT_THAT(stored(), ElementsAre("new@10.0.0.9", "once more@10.0.0.9"));

    machine.lan.tried.clear();
    EXPECT_TRUE(printTicket());
    // One ticket needs one connection attempt, even with the device saved under two roles.
    EXPECT_EQ(machine.lan.tried.size(), 1);
}

TEST_F(SavedPrintersTest, AnUnreadableEntryCostsNoOtherPrinterAndIsNotOverwritten)
{
    const Json good = entry("good", "usb", "1208").toJson();
    // An entry lacking its fields, a bare number and a duplicate surround one usable printer.
    const QString damaged = json::encode(Json::array({{{"id", "nameless"}}, good, 7, good}));
    await(preferences().setString("saved_printers", damaged));

    await(printers().connectSavedOnce());

    EXPECT_EQ(printers().savedPrinters().size(), 1);
    EXPECT_TRUE(printers().isDeviceConnected("good"));
    EXPECT_EQ(preferences().getString("saved_printers"), damaged);

    await(preferences().setString("saved_printers", "{not json"));
    await(printers().loadSavedPrinters());
    // Text that cannot be parsed at all leaves the printers already in memory untouched.
    EXPECT_EQ(printers().savedPrinters().size(), 1);
    EXPECT_EQ(preferences().getString("saved_printers"), "{not json");
}

TEST_F(SavedPrintersTest, ANewPrinterMayAnswerOnlyTheSecondPing)
{
    const VirtualPrinter device;
    auto adding = printers().connectDevice(entry("slow", "tcp", "10.0.0.9"));
    // The pending one-second timer shows that the first ping has failed; plugging in earlier would
    // let it succeed.
    ASSERT_EVENTUALLY(clock.hasTimerIn(1s));
    plug(device, "10.0.0.9");

    EXPECT_TRUE(finish(std::move(adding)));
    EXPECT_EQ(machine.lan.tried.size(), 2);
}

TEST_F(SavedPrintersTest, AFailedAttemptToAddLeavesThingsAsTheyWere)
{
    SavedPrinter till{PrinterRole::cashier};
    PrinterDeviceEntity again = till.entry();
    // Same device under a new id, which would replace the old entry if the connection succeeded.
    again.id = "again";
    till.setMode(Mode::refuse);

    EXPECT_FALSE(add(again));

    EXPECT_THAT(stored(), ElementsAre("cashier@127.0.0.1"));
    till.setMode(Mode::print);
    EXPECT_TRUE(printReceipt());
    EXPECT_TRUE(printerLogHas("Sent successfully to cashier"));
}

} // namespace
} // namespace vantrel::printer
