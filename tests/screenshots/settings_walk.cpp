/*
 * Two walks photograph the settings screens. The first adds printers by address, edits, deletes
 * and diagnoses a saved one, then searches for more and ends in the log; the second goes through
 * the app settings. Each picture shows the state that the taps before it left behind, so steps
 * cannot be reordered freely. On the phone the app settings are spread over pages that have to be
 * opened and left again, while the other forms reach the same controls by scrolling.
 */
#include "screenshots/walk.h"

#include "features/menu/domain/menu_repository.h"
#include "shared/kit/scroll.h"
#include "support/printing.h"
#include "support/settings_driver.h"

#include <QAbstractScrollArea>
#include <QTest>

namespace vantrel::test {

using namespace settings;

TEST_P(Walk, PrinterSettings)
{
    const VirtualPrinter counter;
    machine.lan.adapters = {{"Ethernet", {"192.168.1.34"}}};
    // The address typed below leads to the virtual printer through this entry, so the entry has to
    // exist before the first connection attempt.
    machine.lan.hosts.insert("192.168.1.20:9100", counter.port());
    open();
    signInAs();
    openPrinterSettings();
    shot("printers-empty");

    tap("addByAddress");
    shot("printers-address");
    tap("cancel");
    enterAddress("192.168.1.20", "9100", "Counter");
    shot("printers-role");
    tap("role_cashier");
    shot("printers-copies");
    tap("confirm");
    awaitConnectionResult(clock);
    shot("printers-connected");
    finishConnecting(clock);

    enterAddress("192.168.2.99");
    // Emptied before the role is chosen, so that the attempt that follows finds no host and ends
    // in the failed result.
    machine.lan.hosts.clear();
    chooseRole(printer::PrinterRole::sticker);
    awaitConnectionResult(clock);
    shot("printers-not-connected");
    finishConnecting(clock);

    // Saved directly, without the connection dialog, and kept in a local so that it lasts through
    // the linking, editing and diagnosis steps.
    const SavedPrinter grill{printer::PrinterRole::kitchen, "Grill"};
    tap("link");
    shot("printers");
    tap("source_kds");
    shot("printers-kitchen-source");
    tap("dialogCancel");
    tap("copies");
    shot("printers-edit-copies");
    tap("cancel");
    tap("delete");
    shot("printers-delete");
    tap("dialogCancel");
    tap("diagnose");
    waitFor("headline");
    shot("printers-diagnosis");
    tap("close");

    // Attached before the search starts, so that the USB and Bluetooth scans have something to
    // find.
    attachUsbAndBluetoothPrinters();
    tap("scanUsb");
    tap("scanBluetooth");
    tap("scanNetwork");
    shot("printers-search");
    tap("search");
    scrollIntoView(&waitFor("emptyScan"));
    shot("printers-found");
    scrollIntoView(&waitFor("testDrawer"));
    shot("printers-tests");
    tap("viewLog");
    shot("printers-log");
    // A scroll area takes its clicks on the viewport. The click itself is sent to the window's
    // handle, so the viewport's centre is mapped to window coordinates first.
    QWidget* const log = static_cast<QAbstractScrollArea&>(waitFor("logText")).viewport();
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, {}, log->mapTo(&window(), log->rect().center()));
    shot("printers-log-menu");
}

TEST_P(Walk, AppSettings)
{
    open();
    signInAs();
    auto& menu = sl.get<menu::MenuRepository>();
    // The kitchen step below builds a control name from the first category, so the walk stops at
    // the assertion if the menu stays empty.
    await(menu.fetchMenu(sample::mainBranch));
    ASSERT_EVENTUALLY(!menu.categories().isEmpty());
    const SavedPrinter grill{printer::PrinterRole::kitchen, "Grill"};
    openAppSettings();
    shot("settings");

    if (onPhone())
        tap("openFooter");
    type("footer", "شكرًا لزيارتكم");
    scrollIntoView(&waitFor("saveFooter"));
    shot("settings-footer");

    if (onPhone()) {
        tap("back");
        tap("openKitchenPrinters");
    }
    tap("category_" + menu.categories().first().id);
    shot("settings-kitchen");

    if (onPhone()) {
        tap("back");
        tap("currency");
        shot("settings-currency");
        tapOutside();
    }
    scrollIntoView(&waitFor("cartAddSound"));
    shot("settings-switches");

    // Done last, because the window keeps the narrower size of 600 by 900 for anything that
    // follows.
    if (GetParam().form == "tablet") {
        resize({600, 900});
        scrollIntoView(&waitFor("preview"));
        shot("settings-layout-previews");
    }
}

} // namespace vantrel::test
