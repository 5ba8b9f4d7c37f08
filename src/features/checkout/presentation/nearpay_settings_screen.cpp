/*
 * Builds a fixed screen, a title bar above one centred notice, and attaches it once in the
 * constructor.
 */
#include "features/checkout/presentation/nearpay_settings_screen.h"

#include "shared/ui.h"

namespace vantrel::checkout {

NearpaySettingsScreen::NearpaySettingsScreen()
{
    const Node notice =
        Label{tr("nearpayAndroidOnly"), {.size = 16_sp, .color = AppColors::mutedText, .align = Align::center}};
    Column{AppScreenBar{{.title = "NearPay NFC"}}, Center{notice}.padding(24).expanded()}.attachTo(this);
}

} // namespace vantrel::checkout
