#pragma once

#include "core/settings/setting_values.h"
#include "core/utils/currency.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel {

class Preferences;

/// The device's own settings, with their defaults.
struct AppSettings {
    ThemeMode themeMode = ThemeMode::light;
    QString locale = "ar";
    AppCurrency currency = AppCurrency::sar;
    MenuLayoutStyle menuLayoutStyle = MenuLayoutStyle::classic;

    bool localPrintEnabled = false;
    bool autoPrintOnAccept = false;
    bool autoAcceptMenuOrders = false;
    bool kdsPrintOnArrival = false;
    QString kitchenPrintSource = "pos";

    QString cdAccentColor = "#0E8A94";
    CdItemLayout cdItemLayout = CdItemLayout::adaptive;
    CdPromoMode cdPromoMode = CdPromoMode::textImage;
    QString cdPromoTitle;
    QString cdPromoSubtitle;
    /// Base64; empty for none.
    QString cdPromoImage;

    bool kitchenSoundOn = true;
    bool posNewOrderSoundOn = true;
    bool cartAddSoundOn = true;
    bool driverAlertSoundOn = true;

    // The kitchen board's values, kept apart for a chef and for management: see `setKitchenScope`.
    int kitchenAmberMins = 4;
    int kitchenRedMins = 8;
    /// 0 leaves a finished order on the board until it is cleared by hand.
    int kitchenAutoClearSecs = 0;
    /// "grid", "list" or "columns"
    QString kitchenLayout = "grid";
    /// "all", "dinein" or "online"
    QString kitchenTypeFilter = "all";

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
