/*
 * Shows the phone or the desktop body of the device settings under a common bar. Both get the same
 * printer flag, which a binding keeps up to date, and the saved printers are loaded once the
 * screen is shown.
 */
#include "features/settings/presentation/device/app_settings_screen.h"

#include "features/printer/domain/printer_repository.h"
#include "features/settings/presentation/device/desktop_body.h"
#include "features/settings/presentation/device/phone_body.h"

namespace vantrel::settings {

AppSettingsScreen::AppSettingsScreen()
{
    auto& printers = BlocScope::of<printer::PrinterRepository>();
    // Asked once for each change, because every asking writes to the printer log.
    bind(this, [this, &printers] {
        // Makes the binding run again when the printers change.
        printers.changes().track();
        anyPrinterConnected_.set(printers.isAnyPrinterConnected());
    });

    const auto body = [this](bool onPhone) -> Node {
        if (onPhone)
            return new SettingsPhoneBody(anyPrinterConnected_);
        return SettingsDesktopBody{anyPrinterConnected_};
    };
    Column{AppScreenBar{{.title = tr("settingsTitle")}}, Keyed{isMobile, body}.expanded()}.attachTo(this);
    onceShown([&printers] { spawn(printers.loadSavedPrinters()); });
}

} // namespace vantrel::settings
