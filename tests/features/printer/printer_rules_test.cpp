/*
 * Checks the printing rules that need neither a repository nor a device: stored form, address
 * handling, scan targets, log limits, kitchen policy and message texts. The tests pass plain
 * values to free functions and static methods and compare the results. The logger is the one piece
 * of shared state, so its test clears it first, and a fake clock fixes the time it stamps.
 */
#include "features/printer/data/discovery/network_targets.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "features/printer/domain/printer_failure_message.h"
#include "features/printer/domain/printer_logger.h"
#include "support/async.h"
#include "support/fake_clock.h"

#include <gmock/gmock.h>

namespace vantrel::printer {
namespace {

// The role doubles as id and name, so a test states only what matters to the rule it checks.
PrinterDeviceEntity device(const QString& role, const QString& type, const QString& address = {},
                           std::optional<int> port = {})
{
    return {.id = role, .name = role, .type = type, .address = address, .port = port, .role = role};
}

TEST(PrinterDevice, KeepsItsStoredForm)
{
    // Leaves out port and copies to show their defaults. The endpoint uses 9100, yet the port is
    // written back as null, so the default is never frozen into the stored entry; copies is
    // written as 1.
    const QByteArray bare = R"({"id":"a","name":"Till","type":"tcp","address":"10.0.0.9","role":"cashier"})";
    Json object = json::parse(bare);
    const auto printer = PrinterDeviceModel::fromJson(object);

    EXPECT_EQ(endpointOf(printer), "tcp:10.0.0.9:9100");
    EXPECT_EQ(json::toBytes(printer.toJson()),
              R"({"id":"a","name":"Till","type":"tcp","address":"10.0.0.9","port":null,"role":"cashier","copies":1})");
    // Unlike port and copies, the name has no default, and an entry without it is rejected.
    object.erase("name");
    EXPECT_THROW(PrinterDeviceModel::fromJson(object), JsonError);
}

TEST(PrinterDevice, TwoRolesShareOneDeviceWhateverTheSpelling)
{
    const auto share = [](const PrinterDeviceEntity& a, const PrinterDeviceEntity& b) {
        return cashierAndKitchenSharePrinter({a, b});
    };
    EXPECT_TRUE(share(device("cashier", "windows", "POS-80"), device("kitchen", "windows", "pos-80")));
    EXPECT_TRUE(share(device("cashier", "bluetooth", "aa:bb"), device("kitchen", "bluetooth", "AA:BB")));
    // A tcp port left unset equals an explicit 9100, and the order of the two roles does not
    // matter.
    EXPECT_TRUE(share(device("kitchen", "tcp", "10.0.0.9"), device("cashier", "tcp", "10.0.0.9", 9100)));
    // Addresses are compared by number, so leading zeros make no difference.
    EXPECT_TRUE(share(device("kitchen", "tcp", "010.000.000.009"), device("cashier", "tcp", "10.0.0.9")));
    EXPECT_FALSE(share(device("cashier", "tcp", "10.0.0.9"), device("kitchen", "tcp", "10.0.0.9", 9101)));
    // Same address and port, but sticker is not the kitchen role, so this pair does not count.
    EXPECT_FALSE(share(device("cashier", "tcp", "10.0.0.9"), device("sticker", "tcp", "10.0.0.9")));
}

TEST(PrinterAddress, IsCheckedAndCutToItsSubnet)
{
    EXPECT_TRUE(isValidIPv4("192.168.1.20 "));
    // 0001 fails for its length although its value is in range, and the empty part in 1.2..4 is
    // not read as zero.
    for (const char* bad : {"192.168.1", "1.2.3.256", "1.2.3.0001", "1.2..4", "1.2.3.-1", "a.b.c.d", ""})
        EXPECT_FALSE(isValidIPv4(bad)) << bad;

    EXPECT_EQ(normalizeSubnetPrefix("10.0.0.5/8"), "10.0.0");
    EXPECT_EQ(normalizeSubnetPrefix(" 192.168.001.7"), "192.168.1");
    for (const char* bad : {"192.168", "printer.shop.local", "/24", "1.2.300.4"})
        EXPECT_EQ(normalizeSubnetPrefix(bad), std::nullopt) << bad;
}

TEST(NetworkTargets, SkipsVirtualAdaptersUnlessThereIsNoOther)
{
    for (const char* name : {"vEthernet (Default Switch)", "Local Area Connection* 10", "tap0", "My VPN", "br-1f"})
        EXPECT_TRUE(isVirtualNetworkAdapter(name)) << name;
    // laptap holds "tap" only at its end, and Local Area Connection lacks the asterisk of the
    // virtual one, so neither may match.
    for (const char* name : {"Ethernet 2", "Wi-Fi", "Local Area Connection", "laptap"})
        EXPECT_FALSE(isVirtualNetworkAdapter(name)) << name;

    const NetworkAdapter vpn{"NordLynx", {"10.5.0.2"}};
    const ScanTargets mixed = targetsOfAdapters({vpn, {"Wi-Fi", {"192.168.1.34"}}});
    EXPECT_THAT(mixed.subnets, testing::ElementsAre("192.168.1"));
    // The VPN's subnet is left out of the scan, but its address still counts as one of this
    // machine's own.
    EXPECT_THAT(mixed.localIPs, testing::ElementsAre("10.5.0.2", "192.168.1.34"));
    EXPECT_THAT(targetsOfAdapters({vpn}).subnets, testing::ElementsAre("10.5.0"));
}

TEST(NetworkTargets, NeverGuessesWhereAPrinterMoved)
{
    const QString saved = "10.0.0.5";
    EXPECT_EQ(movedPrinterAddress({"10.0.1.7", "10.0.0.7", "10.0.0.8"}, {"10.0.0.8"}, saved), "10.0.0.7");
    // The saved address itself was found, so the printer has not moved.
    EXPECT_EQ(movedPrinterAddress({"10.0.0.7", saved}, {}, saved), std::nullopt);
    // Two candidates are left, and choosing either could send receipts to the wrong printer.
    EXPECT_EQ(movedPrinterAddress({"10.0.0.7", "10.0.0.8"}, {}, saved), std::nullopt);
    EXPECT_EQ(movedPrinterAddress({"10.0.1.7"}, {}, saved), std::nullopt);
}

TEST(PrinterLog, KeepsTheLastLinesBehindTheirTime)
{
    const test::FakeClock clock{QDateTime{QDate{2024, 5, 1}, QTime{9, 5, 7}}};
    PrinterLogger::instance().clear();
    for (int line = 1; line <= 501; ++line)
        printerLog("line ", line, " ", true, " ", QStringList{"a", "b"});

    ASSERT_EQ(PrinterLogger::instance().logs().size(), 500);
    EXPECT_EQ(PrinterLogger::instance().logs().first(), "[2024-05-01 09:05:07] line 2 true [a, b]");
}

TEST(KitchenPrintPolicy, DecidesWhoPrintsAndWhatIsTooOld)
{
    EXPECT_FALSE(KitchenPrintPolicy::cashierPrintsKitchen("kds"));
    // Passing false as the second argument lifts the block that "kds" puts on the cashier.
    EXPECT_TRUE(KitchenPrintPolicy::cashierPrintsKitchen("kds", false));
    EXPECT_TRUE(KitchenPrintPolicy::cashierPrintsKitchen("other"));

    constexpr qint64 noon = 1'780'000'000;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(noon);
    // The same moment is given in seconds and in milliseconds, and the unit is told from the size
    // of the number. An age of exactly 900 seconds still prints; 901 does not.
    for (const qint64 unit : {1, 1000}) {
        EXPECT_TRUE(KitchenPrintPolicy::isRecentEnoughToPrint((noon - 900) * unit, time));
        EXPECT_FALSE(KitchenPrintPolicy::isRecentEnoughToPrint((noon - 901) * unit, time));
    }
    // Zero means no known time, and such an order is printed rather than dropped.
    EXPECT_TRUE(KitchenPrintPolicy::isRecentEnoughToPrint(0, time));
}

TEST(PrinterFailureMessage, AdvisesByTheOneKindOfPrinterThatFailed)
{
    const QList saved{device("cashier", "usb"), device("kitchen", "tcp"), device("kitchen", "tcp")};
    const QString general = "تأكد أن الطابعة مشغّلة وموصولة، ثم أعد الطباعة";

    // Both kitchen printers are tcp, so the advice can speak of the network. Adding the usb
    // cashier below mixes two kinds, which leaves only the general advice.
    EXPECT_EQ(printerFailureMessage({PrintJobName::kitchenTicket}, saved, {"kitchen"}),
              "تعذّرت طباعة تذكرة المطبخ — تأكد أن الطابعة تعمل وعلى نفس الشبكة");
    EXPECT_EQ(
        printerFailureMessage({PrintJobName::receipt, PrintJobName::kitchenTicket}, saved, {"cashier", "kitchen"}),
        "تعذّرت طباعة فاتورة الكاشير و تذكرة المطبخ — " + general);
    // With no saved printer to look up, the kind is unknown and the general advice is used.
    EXPECT_TRUE(printerFailureMessage({PrintJobName::receipt}, {}, {"cashier"}).endsWith(general));
}

TEST(ReceiptAddress, JoinsThePartsThatTheBranchHas)
{
    // The empty district is skipped without leaving a double separator, and the building number
    // may be a JSON number.
    const Json branch = {{"street", "King Road"}, {"district", ""}, {"buildingNumber", 12}, {"city", "Jeddah"}};
    EXPECT_EQ(receiptAddressOf(branch), "King Road، مبنى 12، Jeddah");
    EXPECT_EQ(receiptAddressOf(Json::object()), "");
}

} // namespace
} // namespace vantrel::printer
