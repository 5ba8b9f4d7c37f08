/*
 * Moves virtual printers between addresses of a simulated network and checks how saved entries
 * follow them. A job, a health check or the start that finds an address dead searches the network
 * and adopts a new address when there is one clear candidate, for all entries that shared the old
 * one. Scans and diagnoses use the same network, and the list of tried addresses shows how much
 * was really searched. Most tests end with the stored entries, written as id@address.
 */
#include "printer_fixture.h"

namespace vantrel::printer {
namespace {

class DiscoveryTest : public PrinterFixture {
protected:
    DiscoveryTest() { machine.lan.adapters = {{"Ethernet", {"192.168.1.34"}}}; }

    /// `device`, connected at 192.168.1.20 in both roles.
    void useAsTillAndKitchen()
    {
        plug(device, "192.168.1.20");
        store({till, kitchen});
        finish(printers().connectSavedOnce());
    }

    void moveDeviceTo(const QString& address)
    {
        unplug("192.168.1.20");
        plug(device, address);
    }

    // Counts the attempts on port 9100 at one address; addresses where nothing listens show how
    // many scans ran.
    qsizetype timesTried(const QString& address) const { return machine.lan.tried.count(address + ":9100"); }

    // Two entries share one address, so whatever happens to the device concerns both.
    const PrinterDeviceEntity till = entry("till", PrinterType::tcp, "192.168.1.20");
    const PrinterDeviceEntity kitchen = entry("kitchen", PrinterType::tcp, "192.168.1.20", PrinterRole::kitchen);
    VirtualPrinter device;
    VirtualPrinter stranger;
};

TEST_F(DiscoveryTest, AJobFollowsAPrinterThatMovedAndSoDoesTheOneWaitingBehindIt)
{
    useAsTillAndKitchen();
    moveDeviceTo("192.168.1.57");

    // Both jobs are under way before either is awaited. The second waits behind the first and has
    // to notice that the address changed in the meantime.
    auto first = printers().openCashDrawer();
    auto second = printers().openCashDrawer();
    EXPECT_TRUE(await(std::move(first)) && await(std::move(second)));
    EXPECT_TRUE(printTicket());

    ASSERT_EVENTUALLY(device.jobs().size() == 3);
    EXPECT_TRUE(printerLogHas("🛰️ TCP: till moved to 192.168.1.57 while this job waited"));
    // The search was made for the till, yet the kitchen entry moved along with it, and the ticket
    // arrived as the third job.
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.57", "kitchen@192.168.1.57"));
}

TEST_F(DiscoveryTest, WithTwoCandidatesNoneIsAdoptedUntilOneIsLeft)
{
    useAsTillAndKitchen();
    moveDeviceTo("192.168.1.57");
    // With a second unknown printer on the network, a guess could send the receipts to the wrong
    // device.
    plug(stranger, "192.168.1.58");

    EXPECT_FALSE(printReceipt());
    EXPECT_FALSE(printTicket());
    EXPECT_EQ(timesTried("192.168.1.99"), 1) << "the second job reuses the scan";
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.20", "kitchen@192.168.1.20"));
    EXPECT_TRUE(device.jobs().isEmpty() && stranger.jobs().isEmpty());

    // One candidate remains, so the health checks can adopt it and print the receipt and the
    // ticket that were queued.
    unplug("192.168.1.58");
    runHealthCheck();
    runHealthCheck();
    ASSERT_EVENTUALLY(device.jobs().size() == 2);
    EXPECT_TRUE(printers().isDeviceConnected("till") && printers().isDeviceConnected("kitchen"));
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.57", "kitchen@192.168.1.57"));
}

TEST_F(DiscoveryTest, APrinterThatMovedOvernightIsFoundInBothItsRoles)
{
    store({till, kitchen});
    plug(device, "192.168.1.57");
    finish(printers().connectSavedOnce());

    EXPECT_TRUE(printers().isDeviceConnected("till") && printers().isDeviceConnected("kitchen"));
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.57", "kitchen@192.168.1.57"));
}

TEST_F(DiscoveryTest, APrinterThatIsOffAtStartDoesNotTakeTheAddressOfAnotherSavedOne)
{
    store({till, entry("grill", PrinterType::tcp, "192.168.1.21", PrinterRole::kitchen)});
    // The till is off and the one printer that answers belongs to the grill entry, so it is no
    // candidate.
    plug(stranger, "192.168.1.21");
    finish(printers().connectSavedOnce());

    EXPECT_FALSE(printers().isDeviceConnected("till"));
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.20", "grill@192.168.1.21"));
}

TEST_F(DiscoveryTest, ANewPrinterIsSavedAtTheAddressWhereItAnswered)
{
    plug(device, "192.168.1.57");
    ASSERT_TRUE(add(till));
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.57"));
}

TEST_F(DiscoveryTest, TheScanCoversOwnSavedNearbyAndFactoryAddressesOnce)
{
    // Brings a distant network into the scan through a saved printer.
    store({entry("far", PrinterType::tcp, "10.0.5.20")});
    await(printers().loadSavedPrinters());
    for (const char* address : {"192.168.123.100", "192.168.20.9", "10.0.5.77", "192.168.1.34", "192.168.21.9"})
        plug(device, address);

    const auto found = await(printers().scanNetwork());

    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0],
              (ScannedPrinterEntity{"Network Printer (10.0.5.77:9100)", "10.0.5.77", 9100, "tcp", "10.0.5.77:9100"}));
    // The order is numeric, with 20 before 123; sorted as text it would be the other way round.
    EXPECT_EQ(found[1].address, "192.168.20.9");
    EXPECT_EQ(found[2].address, "192.168.123.100");
    EXPECT_EQ(timesTried("192.168.1.34"), 0);
    EXPECT_EQ(timesTried("10.0.0.1"), 0);
    EXPECT_EQ(timesTried("192.168.1.87"), 1);
    // The networks in which something was found are remembered by their first three numbers.
    EXPECT_EQ(preferences().getStringList("printer_scan_subnets"),
              (QStringList{"10.0.5", "192.168.20", "192.168.123"}));
}

TEST_F(DiscoveryTest, AnEmptyFirstPassIsRepeatedAndNoNetworkIsNotScanned)
{
    EXPECT_TRUE(await(printers().scanNetwork()).isEmpty());
    // The second pass repeats the machine's own network but not the neighbouring 192.168.2.
    EXPECT_EQ(timesTried("192.168.1.5"), 2);
    EXPECT_EQ(timesTried("192.168.2.5"), 1);

    // Clears the adapters and also the list of tried addresses, so the last check sees this scan
    // alone.
    machine.lan = {};
    EXPECT_TRUE(await(printers().scanNetwork()).isEmpty());
    EXPECT_TRUE(machine.lan.tried.isEmpty());
}

TEST_F(DiscoveryTest, TheDiagnosisTellsWhatBecameOfAPrinterAndChangesNothing)
{
    useAsTillAndKitchen();
    // Each call judges the network as it stands, and the steps below build on each other: device
    // gone, device elsewhere, then a second candidate.
    const auto diagnosis = [&] { return await(printers().diagnose(till)); };
    EXPECT_EQ(diagnosis().kind, PrinterFaultKind::none);

    unplug("192.168.1.20");
    EXPECT_EQ(diagnosis().kind, PrinterFaultKind::portClosed);
    plug(device, "192.168.1.57");
    EXPECT_EQ(diagnosis(), (PrinterDiagnosis{PrinterFaultKind::movedAddress, "192.168.1.20", "192.168.1.57"}));
    plug(stranger, "192.168.1.58");
    EXPECT_EQ(diagnosis().kind, PrinterFaultKind::ambiguous);
    // Even the clear case of a moved printer was reported without being stored.
    EXPECT_THAT(stored(), ElementsAre("till@192.168.1.20", "kitchen@192.168.1.20"));
}

} // namespace
} // namespace vantrel::printer
