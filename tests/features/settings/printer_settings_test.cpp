/*
 * Drives the printer settings screen through adding, scanning, testing, diagnosing and removing
 * printers, and through the log. A VirtualPrinter listens on a port of its own and records its
 * jobs, while machine.lan.hosts decides which network address leads to it, so a test can plug in,
 * move or unplug a printer by editing that table. The helpers that wait for a printer take the
 * test's clock. Checks set the screen's words against the printers saved in the repository and the
 * jobs that arrived.
 */
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/data/printer_data_source.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/domain/test_prints.h"
#include "features/settings/presentation/printers/printer_settings_screen.h"
#include "platform/message_channels.h"
#include "shared/navigation/navigator.h"
#include "support/journey.h"
#include "support/printing.h"
#include "support/settings_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using namespace printer;
using namespace settings;
using testing::HasSubstr;

class PrinterSettingsTest : public Journey {
protected:
    // The window and the sign-in come before the screen, so each test starts with the printer
    // settings open.
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        signInAs();
        openPrinterSettings();
    }

    static PrinterRepository& printers() { return sl.get<PrinterRepository>(); }
    static const QList<PrinterDeviceEntity>& saved() { return printers().savedPrinters(); }
    static QString tileOf(const PrinterDeviceEntity& entry) { return "printer_" + entry.id; }

    void plugAt(const QString& address, const VirtualPrinter& which)
    {
        machine.lan.hosts.insert(address + ":9100", which.port());
    }

    // Takes the last saved entry as the one just added, which also holds for a printer added
    // again. If nothing was saved, value() gives an empty entry, so the test fails on its checks
    // and does not crash.
    PrinterDeviceEntity add(const QString& role, const QString& port = "9100", const QString& address = "192.168.1.20")
    {
        enterAddress(address, port);
        chooseRole(role);
        EXPECT_EQ(finishConnecting(clock), said("printerConnected"));
        return saved().value(saved().size() - 1);
    }

    VirtualPrinter device;
};

TEST_F(PrinterSettingsTest, AnAddressTypedInArabicDigitsIsAddedAndPrintsTheTestReceipt)
{
    EXPECT_EQ(textOf("connectedCount"), "0/0");
    // The id is the role and the time in milliseconds, read before adding, so it matches only if
    // that time stands still until the id is made.
    const QString id = "cashier_" + QString::number(nowMillis());
    // The Arabic locale groups digits, so a port like 54321 would come out as ٥٤٬٣٢١. Taking out
    // the separator leaves what a person would type.
    enterAddress("١٢٧٫٠٫٠٫١", QLocale{QLocale::Arabic, QLocale::Egypt}.toString(device.port()).remove(u'٬'));
    tap("role_cashier");
    // One copy is the least, so the button to lower it is off. A single increase gives the 2 in
    // the saved entry below.
    EXPECT_FALSE(waitFor("decrease").isEnabled());
    tap("increase");
    tap("confirm");
    EXPECT_EQ(finishConnecting(clock), said("printerConnected"));

    EXPECT_THAT(saved(), testing::ElementsAre(
                             PrinterDeviceEntity{id, "TCP Printer", "tcp", "127.0.0.1", device.port(), "cashier", 2}));
    EXPECT_EQ(textOf("connectedCount"), "1/1");

    tap("testReceipt/run");
    // The message and the job may come in either order, so both are waited for.
    skipPrinterPausesUntil(clock, [&] { return !toastText().isEmpty() && !device.jobs().isEmpty(); });
    EXPECT_EQ(toastText(), said("printerCmdSent"));
    const orders::OrderModel order = buildTestOrder();
    // The picture below is built from this same order and would match whatever it held, so its
    // number and total are pinned here.
    EXPECT_EQ(order.orderId, "999");
    EXPECT_EQ(order.total, 63.25);
    const QByteArray expected = await(
        sl.get<PrinterDataSource>().renderer.generateImageCommands(buildReceiptTemplate(testReceiptOf(order), false)));
    // Both sides are decoded to pictures, so the check is about what lands on the paper and not
    // about how the bytes were sent.
    EXPECT_EQ(device.jobs().first().pages.first().image, virtual_printer::decode(expected).pages.first().image);
}

TEST_F(PrinterSettingsTest, TheAddressFieldRefusesWhatIsNoAddress)
{
    tap("addByAddress");
    press(Qt::Key_Tab);
    // The typed text lacks "192.168.", so the field has to supply it. The letter, the space and
    // the dot after the fourth part are refused.
    typeText("x 1.2.");
    EXPECT_EQ(textOf("printerAddress"), "192.168.1.2");
    // The field limits the shape, not the range: the fourth digit of the last part is dropped, but
    // 999 stays. Ranges and missing parts are judged on confirming, which leaves the dialog open
    // with the text as typed.
    type("printerAddress", "999.999.999.9999");
    EXPECT_EQ(textOf("printerAddress"), "999.999.999.999");

    for (const char* address : {"256.1.1.1", "1.1.1", "1..1.1"}) {
        type("printerAddress", address);
        tap("confirm");
        EXPECT_EQ(toastText(), said("printerInvalidIp")) << address;
        EXPECT_EQ(textOf("tcpDialog/printerAddress"), address);
    }
}

TEST_F(PrinterSettingsTest, ADeadAddressSavesNothingAndSaysWhy)
{
    // No host is plugged in at this address. A printer is saved only once it has connected, so the
    // list has to stay empty.
    enterAddress("192.168.1.99");
    chooseRole(PrinterRole::kitchen);
    EXPECT_EQ(finishConnecting(clock), said("printerConnectFailedHint"));
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(shows(said("printerNoneSaved")));
}

TEST_F(PrinterSettingsTest, AnImpossiblePortIsTheUsualOneAndLeadingZerosAreDecimal)
{
    plugAt("192.168.1.20", device);
    // The address answers on 9100 alone, so connecting works only if each of these ports is
    // replaced by it: one too high, two too low, one no number and one empty.
    for (const char* port : {"70000", "0", "-1", "abc", ""})
        EXPECT_EQ(add(PrinterRole::sticker, port).port, 9100) << port;

    plugAt("10.0.2.100", device);
    // Read as octal, 010 would be 8 and miss the printer at 10.0.2.100. The saved entry keeps the
    // zeros as typed.
    enterAddress("010.000.002.100");
    chooseRole(PrinterRole::kitchen);
    EXPECT_EQ(finishConnecting(clock), said("printerConnected"));
    EXPECT_EQ(saved().last().address, "010.000.002.100");
}

TEST_F(PrinterSettingsTest, APrinterTypedWithLeadingZerosIsNeverTakenForAnother)
{
    machine.lan.adapters = {{"Ethernet", {"192.168.1.34"}}};
    plugAt("192.168.1.20", device);
    enterAddress("192.168.001.020");
    chooseRole(PrinterRole::kitchen);
    EXPECT_EQ(finishConnecting(clock), said("printerConnected"));
    const QString grill = saved().first().id;

    // The grill still answers on the same network, but a failed try at another address must not
    // settle for it.
    enterAddress("192.168.1.99");
    chooseRole(PrinterRole::sticker);
    EXPECT_EQ(finishConnecting(clock), said("printerConnectFailedHint"));
    EXPECT_EQ(saved().size(), 1);

    const VirtualPrinter till;
    plugAt("192.168.1.57", till);
    const QString tile = tileOf(add(PrinterRole::cashier, "9100", "192.168.1.57"));
    // The till goes silent while the grill still answers. The receipt has to fail, the grill has
    // to print nothing, and the till has to keep its address.
    machine.lan.hosts.remove("192.168.1.57:9100");
    tap("testReceipt/run");
    skipPrinterPausesUntil(clock, [] { return !toastText().isEmpty(); });
    EXPECT_EQ(toastText(), said("printerConnectFailedShort"));
    EXPECT_TRUE(device.jobs().isEmpty());
    EXPECT_EQ(saved().last().address, "192.168.1.57");

    tap(tile + "/diagnose");
    EXPECT_EQ(textOf("headline"), "Connected, but refusing connections");
    tap("close");

    // Typed without the zeros it is still the same printer, so it gets its earlier id back and the
    // list stays at two.
    EXPECT_EQ(add(PrinterRole::kitchen).id, grill);
    EXPECT_EQ(saved().size(), 2);
}

TEST_F(PrinterSettingsTest, CategoriesAndModeDecideTheNextTicketAlsoAfterAddingThePrinterAgain)
{
    auto& menu = sl.get<menu::MenuRepository>();
    await(menu.fetchMenu(sample::mainBranch));
    ASSERT_EVENTUALLY(!menu.categories().isEmpty());
    QList<menu::CategoryModel> categories = menu.categoryModels();
    // The order below takes two products from the first category and one from the second, so
    // categories with fewer than two products would put lineOf out of range.
    categories.removeIf([](const auto& category) { return category.products.size() < 2; });
    const auto lineOf = [&](int category, int product) {
        const menu::ProductEntity& item = categories.at(category).products.at(product);
        return orders::OrderItemModel{.productId = item.id, .nameAR = item.nameAR};
    };
    const orders::OrderModel order{.id = "o1", .orderId = "41", .items = {lineOf(0, 0), lineOf(0, 1), lineOf(1, 0)}};
    // Counts the cuts in the newest job, which is the number of separate tickets. The number of
    // jobs is read before printing, so the wait ends only on a new one.
    const auto ticketsPrinted = [&] {
        const qsizetype before = device.jobs().size();
        await(printers().printKitchenTicket(categories, sl.get<SettingsRepository>().kitchenPrinterSettings(), "ar",
                                            order));
        waitUntil([&] { return device.jobs().size() > before; });
        return device.jobs().last().cuts;
    };
    plugAt("192.168.1.20", device);
    const QString id = add(PrinterRole::kitchen).id;
    EXPECT_EQ(ticketsPrinted(), 1);

    openAppSettings();
    EXPECT_FALSE(find("removeAll"));
    tap("mode_cards");
    // Tapping the second category twice leaves it unchosen, so only the first one counts. Its two
    // lines get a ticket each, which makes 2.
    tap("category_" + categories[1].id);
    tap("category_" + categories[0].id);
    tap("category_" + categories[1].id);
    EXPECT_EQ(ticketsPrinted(), 2);

    tap("back");
    // Adding the same address again keeps the id, the chosen category and the mode, so the count
    // stays at 2.
    EXPECT_EQ(add(PrinterRole::kitchen).id, id);
    EXPECT_EQ(saved().size(), 1);
    EXPECT_EQ(ticketsPrinted(), 2);

    openAppSettings();
    // With no category chosen, all three lines print again, each on its own ticket.
    tap("removeAll");
    EXPECT_EQ(ticketsPrinted(), 3);
}

TEST_F(PrinterSettingsTest, DiagnosisTellsAMovedPrinterFromTwoThatAnswer)
{
    machine.lan.adapters = {{"Ethernet", {"192.168.1.34"}}};
    plugAt("192.168.1.20", device);
    const QString tile = tileOf(add(PrinterRole::kitchen));
    // Diagnosis is offered only for a printer that is not connected, so the link is tapped first
    // to disconnect it.
    EXPECT_FALSE(find(tile + "/diagnose"));
    tap(tile + "/link");
    tap(tile + "/diagnose");
    EXPECT_EQ(textOf("headline"), "The printer answers");

    // The same printer turns up at another address of the adapter's network, and as the only one
    // answering it can be named.
    machine.lan.hosts.clear();
    plugAt("192.168.1.57", device);
    tap("retry");
    EXPECT_EQ(textOf("detail"), "Nothing on 192.168.1.20, but a printer answers on 192.168.1.57.");

    // Now two printers answer and neither is at the saved address, so there is no single one to
    // point to.
    const VirtualPrinter stranger;
    plugAt("192.168.1.58", stranger);
    clock.advance(1min);
    tap("retry");
    EXPECT_EQ(textOf("headline"), "More than one printer answers");
}

TEST_F(PrinterSettingsTest, AScanListsPrintersToAddAndExplainsFindingNone)
{
    machine.lan.adapters = {{"Ethernet", {"192.168.1.34"}}};
    plugAt("192.168.1.20", device);
    tap("scanNetwork");
    tap("cancel");
    // Opening the dialog and cancelling it must not touch the network. The scan starts with
    // "search".
    EXPECT_TRUE(machine.lan.tried.isEmpty());

    tap("scanNetwork");
    tap("search");
    tap("found_tcp/device_192.168.1.20/add");
    chooseRole(PrinterRole::kitchen);
    EXPECT_EQ(finishConnecting(clock), said("printerConnected"));

    // The printer is still saved but no longer answers, so it may appear in the explanation but
    // not among the found ones.
    machine.lan.hosts.clear();
    tap("scanNetwork");
    tap("search");
    EXPECT_EQ(textOf("emptyScan/headline"), "Your saved printer at 192.168.1.20 did not answer the scan.");
    EXPECT_FALSE(find("found_tcp"));
}

TEST_F(PrinterSettingsTest, TheScreenWorksWhileAScanIsUnderWay)
{
    // The handler's answer stays open until the test completes it, which holds the scan under way
    // for as long as needed.
    const Completer<QVariant> hostAnswer;
    sl.get<MessageChannels>().setHandler("vantrel/usb_printer",
                                         [=](QString, QVariantMap) { return asTask(hostAnswer.future()); });
    tap("scanUsb");
    waitFor("scanUsb/busy");
    tap("viewLog");
    tap("logDialog/close");
    EXPECT_TRUE(find("scanUsb/busy"));

    // An empty answer ends the scan normally and has to be told as "none found".
    hostAnswer.complete(QVariantList{});
    EXPECT_EQ(textOf("scanError"), said("printerNoUsbFoundWindows"));
}

TEST_F(PrinterSettingsTest, TheKitchenVariantAsksForNoRoleAndShowsOnlyItsOwn)
{
    // A cashier printer is saved first, so that the kitchen screen has something to leave out:
    // three are saved in the end, but it counts two.
    const SavedPrinter till{PrinterRole::cashier};
    attachUsbAndBluetoothPrinters();
    rootNavigatorKey->push(
        new vantrel::settings::PrinterSettingsScreen({PrinterRole::kitchen}, "kitchenPrinters", 820));
    for (const auto& [scan, found] :
         {std::pair{"scanUsb", "found_usb/add"}, {"scanBluetooth", "found_bluetooth/add"}}) {
        // No role is chosen in this loop: the screen was given a single role, and new printers
        // take it.
        tap(scan);
        tap(found);
        finishConnecting(clock);
    }

    ASSERT_EQ(saved().size(), 3);
    // The id is copied from the entry itself, so this checks the other fields.
    EXPECT_EQ(saved()[1], (PrinterDeviceEntity{saved()[1].id, "T-80", "usb", "1208", 514, "kitchen"}));
    EXPECT_EQ(saved()[2].port, std::nullopt);
    EXPECT_EQ(textOf("savedPrinters/count"), "2");
    for (const char* absent : {"printer_cashier", "cashierCount", "kitchenPrintSource", "testReceipt", "testDrawer"})
        EXPECT_FALSE(find(absent)) << absent;
}

TEST_F(PrinterSettingsTest, ASavedPrinterGetsCopiesIsReconnectedAndRemoved)
{
    const SavedPrinter till{PrinterRole::cashier};
    tap("copies");
    // Four steps up from one copy reach the limit of five, where the button goes off.
    for (int i = 0; i < 4; ++i)
        tap("increase");
    EXPECT_FALSE(waitFor("increase").isEnabled());
    tap("confirm");
    EXPECT_THAT(textOf("copies").toStdString(), HasSubstr("×5"));

    // The same button disconnects and connects again. The count reads connected over saved, so it
    // goes to 0/1 and back, and the copies must survive.
    tap("link");
    EXPECT_EQ(textOf("connectedCount"), "0/1");
    tap("link");
    EXPECT_EQ(finishConnecting(clock), said("printerConnected"));
    EXPECT_EQ(textOf("connectedCount"), "1/1");
    EXPECT_EQ(saved().first().copies, 5);

    tap("delete");
    tap("dialogCancel");
    EXPECT_EQ(saved().size(), 1);
    tap("delete");
    tap("dialogConfirm");
    waitForText(said("printerNoneSaved"));

    // With the last printer removed, the drawer has nothing to open it, and the screen has to say
    // so.
    tap("testDrawer");
    waitForText(said("printerConnectFailedShort"));
}

TEST_F(PrinterSettingsTest, HandingTicketsToTheDisplayNeedsConfirmingButTakingThemBackDoesNot)
{
    const auto source = [] { return sl.get<AppSettingsRepository>().values().kitchenPrintSource; };
    EXPECT_FALSE(find("kitchenPrintSource"));
    // The choice of source appears only once a kitchen printer is saved.
    const SavedPrinter kitchen{PrinterRole::kitchen};
    tap("source_kds");
    tap("dialogCancel");
    EXPECT_EQ(source(), "pos");
    tap("source_kds");
    tap("dialogConfirm");
    EXPECT_EQ(source(), "kds");
    tap("source_pos");
    EXPECT_EQ(source(), "pos");
}

TEST_F(PrinterSettingsTest, TheLogOpensAtItsEndAndCanBeCleared)
{
    // The log keeps at most 500 lines, so 45 stay 45 and 600 become 500. The logger is shared by
    // the whole process and is emptied first, or lines from earlier work would be counted.
    for (const int lines : {45, 600}) {
        PrinterLogger::instance().clear();
        for (int line = 0; line < lines; ++line)
            printerLog("line ", line);
        tap("viewLog");
        EXPECT_EQ(textOf("logDialog/count").toInt(), std::min(lines, 500));
        const QScrollBar* bar = static_cast<QTextEdit&>(waitFor("logText")).verticalScrollBar();
        // A bar that cannot move has both value and maximum at 0 and would pass as "at the end",
        // so a maximum above 0 is asked for too.
        ASSERT_EVENTUALLY(bar->maximum() > 0 && bar->value() == bar->maximum());
        tap("close");
    }

    tap("viewLog");
    tap("clear");
    tap("viewLog");
    EXPECT_EQ(textOf("logDialog/count"), "0");
    EXPECT_TRUE(shows(said("printerNoLogs")));
}

TEST_F(PrinterSettingsTest, TheLogsRightClickMenuIsTheProgramsOwnAndCopies)
{
    PrinterLogger::instance().clear();
    printerLog("first line");
    printerLog("second line");
    tap("viewLog");
    auto& log = static_cast<QTextEdit&>(waitFor("logText"));
    // The click goes to the native window, not straight to the text widget, so Qt delivers it as
    // it would a real one. That is why the point is mapped to window coordinates.
    const auto rightClick = [&] {
        QTest::mouseClick(window().windowHandle(), Qt::RightButton, {},
                          log.viewport()->mapTo(&window(), log.viewport()->rect().center()));
        settle();
    };

    rightClick();
    // Qt's own context menu would be an active popup. The program's menu must not be one and is
    // found by its name instead.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(waitFor("selectionMenu/copy").isEnabled()) << "nothing is selected yet";
    EXPECT_TRUE(shows(said("copy")));
    EXPECT_TRUE(shows(said("selectAll")));
    tap("selectionMenu/selectAll");
    waitUntilGone("selectionMenu");
    // QTextCursor gives line ends as paragraph separators, so the plain text is converted before
    // comparing. The clipboard further down holds ordinary line breaks.
    EXPECT_EQ(log.textCursor().selectedText(), log.toPlainText().replace('\n', QChar::ParagraphSeparator));

    rightClick();
    tap("selectionMenu/copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), log.toPlainText());
    EXPECT_TRUE(log.toPlainText().contains("second line"));
}

} // namespace
} // namespace vantrel::test
