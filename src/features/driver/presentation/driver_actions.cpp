/*
 * Hands phone numbers and delivery points to the device's launcher and builds the switch for the
 * alert sound. The launcher and the settings are looked up through `BlocScope` at each call. The
 * tile keeps no state of its own: icon, colours and switch read the one setting, and the switch
 * writes it.
 */
#include "features/driver/presentation/driver_actions.h"

#include "core/config/api_constants.h"
#include "core/settings/app_settings_repository.h"
#include "features/driver/domain/driver_links.h"
#include "platform/url_launcher.h"
#include "shared/ui.h"
#include "shared/widgets/app_switch.h"

namespace vantrel::driver {

void dialPhone(const QString& phone)
{
    if (const QUrl url = telUrl(phone); url.isValid())
        BlocScope::of<UrlLauncher>().open(url);
}

void openDirections(const DriverOrder& order)
{
    // The dereferences below have no check of their own, so both the address and its two numbers
    // must be present.
    if (!order.hasCoordinates())
        return;
    const double lat = *order.address->lat;
    const double lng = *order.address->lng;
    auto& launcher = BlocScope::of<UrlLauncher>();
    // Qt cannot ask whether an address opens; a refused one gives way to the map application's.
    const QUrl web = directionsUrl(ApiConstants::directionsHost(), lat, lng);
    // Without a host the web address is invalid, so the launcher is not asked about it and the geo
    // address is opened straight away.
    if (!web.isValid() || !launcher.open(web))
        launcher.open(geoUrl(lat, lng));
}

Node driverSoundToggleTile()
{
    auto& settings = BlocScope::of<AppSettingsRepository>();
    const auto on = [&settings] { return settings.values().driverAlertSoundOn; };
    const Node soundSwitch = AppSwitch{
        {.label = tr("driverAlertSound"), .value = on, .onChanged = [&settings](bool wanted) {
             // The save runs as a task of its own and nothing here waits for it; the switch shows
             // what the repository holds.
             spawn(settings.setDriverAlertSoundOn(wanted));
         }}}.named("driverAlertSound");
    bind(soundSwitch.widget(),
         [widget = soundSwitch.widget()] { widget->setAccessibleDescription(tr("driverAlertSoundHint")()); });
    return Row{
        IconTile{{.icon = [on] { return on() ? Icons::notificationsActive : Icons::notificationsOff; },
                  .color = [on] { return on() ? AppColors::accent : AppColors::mutedText; },
                  .fill = [on] { return on() ? AppColors::accentBg : AppColors::subtleBg; }}},
        // A reader hears both with the switch, named by the first and described by the second.
        Column{Label{tr("driverAlertSound"), {.size = 12_sp, .color = AppColors::secondaryText, .maxLines = 1}},
               Label{tr("driverAlertSoundHint"), {.size = 15_sp, .weight = 700}}}
            .spacing(2)
            .unannounced()
            .expanded(),
        soundSwitch,
    }
        .spacing(12)
        .padding(14, 10);
}

} // namespace vantrel::driver
