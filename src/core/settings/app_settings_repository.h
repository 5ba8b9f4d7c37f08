#pragma once

#include "core/settings/setting_values.h"
#include "core/settings/stored_keys.h"
#include "core/utils/currency.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel {

/// The device's own settings, with their defaults.
struct AppSettings {
    ThemeMode themeMode = ThemeMode::light;
    QString locale = keys::locale.defaultValue();
    AppCurrency currency = AppCurrency::sar;
    MenuLayoutStyle menuLayoutStyle = MenuLayoutStyle::classic;

    bool localPrintEnabled = keys::localPrint.fallback;
    bool autoPrintOnAccept = keys::autoPrintOnAccept.fallback;
    bool autoAcceptMenuOrders = keys::autoAcceptMenuOrders.fallback;
    bool kdsPrintOnArrival = keys::kdsPrintOnArrival.fallback;
    QString kitchenPrintSource = keys::kitchenPrintSource.defaultValue();

    QString cdAccentColor = keys::displayAccent.defaultValue();
    CdItemLayout cdItemLayout = CdItemLayout::adaptive;
    CdPromoMode cdPromoMode = CdPromoMode::textImage;
    QString cdPromoTitle;
    QString cdPromoSubtitle;
    /// Base64; empty for none.
    QString cdPromoImage;

    bool kitchenSoundOn = keys::kitchenSound.fallback;
    bool posNewOrderSoundOn = keys::newOrderSound.fallback;
    bool cartAddSoundOn = keys::cartSound.fallback;
    bool driverAlertSoundOn = keys::driverSound.fallback;

    // The kitchen board's values, kept apart for a chef and for management: see `setKitchenScope`.
    int kitchenAmberMins = keys::kitchenAmberMinutes.fallback;
    int kitchenRedMins = keys::kitchenRedMinutes.fallback;
    int kitchenAutoClearSecs = keys::kitchenAutoClearSeconds.fallback;
    QString kitchenLayout = keys::kitchenLayout.defaultValue();
    QString kitchenTypeFilter = keys::kitchenTypeFilter.defaultValue();

    bool operator==(const AppSettings&) const = default;
};

/// Keeps the settings in memory and in the preferences. When a write fails, the operation fails and the new value
/// stays in memory.
class AppSettingsRepository {
public:
    explicit AppSettingsRepository(Preferences& preferences);

    /// A binding that reads this follows it.
    const AppSettings& values() const;
    const Stream<>& changes() const { return changes_; }

    /// A stored value of the wrong type reads as its default.
    void load();

    // These announce the change at once, then store it.
    Task<> toggleTheme();
    Task<> toggleLocalPrint();
    Task<> toggleAutoPrintOnAccept();
    Task<> toggleAutoAcceptMenuOrders();
    Task<> setLocale(QString languageCode);
    Task<> setCurrency(AppCurrency currency);
    Task<> setMenuLayoutStyle(MenuLayoutStyle style);
    Task<> setKitchenSoundOn(bool on);
    Task<> setPosNewOrderSoundOn(bool on);
    Task<> setCartAddSoundOn(bool on);
    Task<> setDriverAlertSoundOn(bool on);
    Task<> setKdsPrintOnArrival(bool on);
    Task<> setKitchenPrintSource(QString source);

    // These announce the change once it is stored.
    Task<> setCdPromoMode(CdPromoMode mode);
    Task<> setCdItemLayout(CdItemLayout layout);
    Task<> setCdAccent(QString color);
    Task<> setCdPromoImage(QString base64);
    Task<> setCdPromoText(std::optional<QString> title, std::optional<QString> subtitle);
    Task<> setKitchenLayout(QString layout);
    Task<> setKitchenTypeFilter(QString filter);
    Task<> setKitchenAutoClearSecs(int seconds);
    Task<> setKitchenLateThresholds(int amberMinutes, int redMinutes);

    /// Chooses whose kitchen-board values are read and written. Each start of the program begins with the chef's.
    void setKitchenScope(bool isChef);
    bool isChefScope() const { return chefScope_; }

private:
    template <typename T>
    Task<> announceThenStore(T AppSettings::* field, QString key, T value);
    template <typename T>
    Task<> storeThenAnnounce(T AppSettings::* field, QString key, T value);

    QString scoped(const QString& key) const;
    void readKitchenBoard();

    Preferences& preferences_;
    AppSettings values_;
    bool chefScope_ = true;
    Stream<> changes_;
};

} // namespace vantrel
