#pragma once

#include "support/fake_clock.h"

/// Drives the two settings screens.
namespace vantrel::test::settings {

void openPrinterSettings();
void openAppSettings();

/// Fills in the dialog for a network printer and confirms it.
void enterAddress(const QString& address, const QString& port = "9100", const QString& name = {});
/// With one copy for a cashier printer.
void chooseRole(const QString& role);
/// Waits until the connecting dialog has its result, and gives its status line.
QString awaitConnectionResult(FakeClock& clock);
/// The same, and lets the dialog close.
QString finishConnecting(FakeClock& clock);

/// Makes the host report one USB printer, "T-80" (1208:514), and one paired device, "AA:01".
void attachUsbAndBluetoothPrinters();

} // namespace vantrel::test::settings
