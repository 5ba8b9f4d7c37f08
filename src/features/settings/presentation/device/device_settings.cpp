/*
 * Supplies the toggles, actions and printer status texts that the device settings layouts share.
 * Values are handed out as bindings that read the repository or the connection again on each call,
 * so no copy of a setting is kept here. Changes go the other way, through the repository, the
 * settings bloc or the sync repository.
 */
#include "features/settings/presentation/device/device_settings.h"

#include "core/auth/access.h"
#include "core/settings/app_settings_bloc.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::settings {
namespace {

AppSettingsRepository& repository()
{
    return BlocScope::of<AppSettingsRepository>();
}

// Takes a pointer to a member, so one function serves every bool field of AppSettings. For
// example, stored(&AppSettings::cartAddSoundOn) gives a binding that looks up the repository and
// reads that field whenever it is evaluated.
Prop<bool> stored(bool AppSettings::* field)
{
    return [field] { return repository().values().*field; };
}

} // namespace

// The switch is on for ThemeMode::dark alone; any other mode reads as off. The new switch position
// is ignored, because the repository is asked to toggle.
ToggleSetting darkModeSetting()
{
    return {.name = "darkMode",
            .icon = Icons::darkModeOutlined,
            .title = tr("darkMode"),
            .subtitle = tr("darkModeHint"),
            .value = [] { return repository().values().themeMode == ThemeMode::dark; },
            .onChanged = [](bool) { spawn(repository().toggleTheme()); }};
}

// The fields are given by position and must follow the order of ToggleSetting. The first three
// entries ignore the new switch position and toggle, while the two sounds pass the position on.
std::vector<ToggleSetting> printAndSoundSettings()
{
    return {
        {"localPrinting", Icons::printOutlined, tr("settingsLocalPrinting"), tr("settingsLocalPrintingDesc"),
         tr("settingsEnableLocalPrinting"), stored(&AppSettings::localPrintEnabled),
         [](bool) { spawn(repository().toggleLocalPrint()); }},
        {"autoPrint", Icons::autoAwesomeOutlined, tr("settingsAutoPrint"), tr("settingsAutoPrintDesc"),
         tr("settingsEnableAutoPrint"), stored(&AppSettings::autoPrintOnAccept),
         [](bool) { spawn(repository().toggleAutoPrintOnAccept()); }},
        {"autoAccept", Icons::bolt, tr("settingsAutoAccept"), tr("settingsAutoAcceptDesc"),
         tr("settingsEnableAutoAccept"), stored(&AppSettings::autoAcceptMenuOrders),
         [](bool) { spawn(repository().toggleAutoAcceptMenuOrders()); }},
        {"newOrderSound", Icons::notificationsActiveOutlined, tr("settingsPosSound"), tr("settingsPosSoundDesc"),
         tr("settingsEnablePosSound"), stored(&AppSettings::posNewOrderSoundOn),
         [](bool on) { spawn(repository().setPosNewOrderSoundOn(on)); }},
        {"cartAddSound", Icons::volumeUpOutlined, tr("settingsCartAddSound"), tr("settingsCartAddSoundDesc"),
         tr("settingsEnableCartAddSound"), stored(&AppSettings::cartAddSoundOn),
         [](bool on) { spawn(repository().setCartAddSoundOn(on)); }},
    };
}

// Arabic changes to English, and any other current language changes to Arabic.
void switchLanguage()
{
    auto& bloc = BlocScope::of<AppSettingsBloc>();
    bloc.add(AppLocaleChanged{bloc.state().isArabic() ? "en" : "ar"});
}

// Hands the sync to spawn and returns nothing, so a caller learns no outcome from here.
void startSync()
{
    spawn(BlocScope::of<sync::SyncRepository>().syncPendingOrders());
}

bool userSeesDrawer()
{
    return Access::canSeeDrawer(BlocScope::of<auth::AuthBloc>().state().user);
}

Text connectionLabel(const Prop<bool>& connected)
{
    return
        [connected]() -> QString { return connected() ? tr("printerConnectedLabel") : tr("printerNotConnectedLabel"); };
}

// Captures the Prop by copy, since the returned binding is read after this call has ended.
Prop<Color> connectionColor(const Prop<bool>& connected)
{
    return [connected] { return connected() ? AppColors::success : AppColors::danger; };
}

} // namespace vantrel::settings
