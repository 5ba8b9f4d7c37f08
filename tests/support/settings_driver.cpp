/*
 * Works the settings screens as a user would, by control names, and waits for pages and dialogs to
 * appear. The printer helpers move a fake clock forward, so that the pauses of connecting pass
 * without real waiting.
 */
#include "support/settings_driver.h"

#include "platform/message_channels.h"
#include "runtime/service_locator.h"
#include "shared/ui.h"
#include "support/printing.h"
#include "support/ui.h"

namespace vantrel::test::settings {
namespace {

void open(const QString& route)
{
    rootNavigatorKey->pushNamed(route);
    waitForPage(route);
    settle();
}

Task<QVariant> answerAsHost(QString method, QVariantMap)
{
    if (method == "getUsbDeviceList")
        co_return QVariantList{QVariantMap{{"vendorId", 1208}, {"productId", 514}, {"productName", "T-80"}}};
    if (method == "bondedDevices")
        co_return QVariantList{QVariantMap{{"name", "Pocket printer"}, {"address", "AA:01"}}};
    // Any other method succeeds with a plain true, whatever its arguments.
    co_return true;
}

} // namespace

void openPrinterSettings()
{
    open(Routes::printerSettings);
}

void openAppSettings()
{
    open(Routes::appSettings);
}

void enterAddress(const QString& address, const QString& port, const QString& name)
{
    tap("addByAddress");
    type("printerName", name);
    type("printerAddress", address);
    type("printerPort", port);
    tap("confirm");
}

void chooseRole(const QString& role)
{
    tap("role_" + role);
    // Only the cashier role is followed by a question about copies, which is confirmed as it
    // stands.
    if (role == printer::PrinterRole::cashier)
        tap("copiesDialog/confirm");
}

QString awaitConnectionResult(FakeClock& clock)
{
    waitFor("connectingDialog");
    // Any text other than the connecting one ends the wait, so a failure is returned just like a
    // success.
    skipPrinterPausesUntil(clock, [] { return textOf("connectStatus") != tr("printerConnecting")(); });
    return textOf("connectStatus");
}

QString finishConnecting(FakeClock& clock)
{
    // The status is read before the clock moves, because the dialog that shows it is gone
    // afterwards.
    const QString status = awaitConnectionResult(clock);
    clock.advance(1s);
    waitUntilGone("connectingDialog");
    return status;
}

void attachUsbAndBluetoothPrinters()
{
    for (const char* channel : {"vantrel/usb_printer", "vantrel/windows_bluetooth"})
        sl.get<MessageChannels>().setHandler(channel, answerAsHost);
}

} // namespace vantrel::test::settings
