/*
 * Defines the settings state, the events that change it and the bloc between them and the
 * repository. An event goes to the `on` overload of its type, which starts the repository's task,
 * and the result comes back through the `changes_` subscription.
 */
#pragma once

#include "core/settings/app_settings_repository.h"
#include "runtime/bloc.h"

namespace vantrel {

// A copy of part of the repository's settings. Currency, menu layout and the sounds have no event
// here, so they change through the repository alone.
struct AppSettingsState {
    ThemeMode themeMode = ThemeMode::light;
    QString locale;
    AppCurrency currency = AppCurrency::sar;
    bool localPrintEnabled = false;
    bool autoPrintOnAccept = false;
    bool autoAcceptMenuOrders = false;
    MenuLayoutStyle menuLayoutStyle = MenuLayoutStyle::classic;
    bool kitchenSoundOn = true;
    bool posNewOrderSoundOn = true;
    bool cartAddSoundOn = true;

    static AppSettingsState fromRepository(const AppSettingsRepository& repository);
    // Only the bare code counts: "ar-SA" would give false.
    bool isArabic() const { return locale == "ar"; }

    bool operator==(const AppSettingsState&) const = default;
};

struct AppThemeToggled {};
struct AppLocaleChanged {
    QString languageCode;
};
struct AppLocalPrintToggled {};
struct AppAutoPrintToggled {};
struct AppAutoAcceptToggled {};

using AppSettingsEvent =
    std::variant<AppThemeToggled, AppLocaleChanged, AppLocalPrintToggled, AppAutoPrintToggled, AppAutoAcceptToggled>;

class AppSettingsBloc : public Bloc<AppSettingsEvent, AppSettingsState> {
public:
    explicit AppSettingsBloc(AppSettingsRepository& repository);

private:
    void handle(AppSettingsEvent event) override;
    Task<> on(AppThemeToggled) { return repository_.toggleTheme(); }
    Task<> on(AppLocaleChanged event) { return repository_.setLocale(event.languageCode); }
    Task<> on(AppLocalPrintToggled) { return repository_.toggleLocalPrint(); }
    Task<> on(AppAutoPrintToggled) { return repository_.toggleAutoPrintOnAccept(); }
    Task<> on(AppAutoAcceptToggled) { return repository_.toggleAutoAcceptMenuOrders(); }

    // Held by reference, so the repository has to outlive the bloc.
    AppSettingsRepository& repository_;
    Subscription changes_;
};

} // namespace vantrel
