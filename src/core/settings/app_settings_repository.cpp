#include "core/settings/app_settings_repository.h"

#include "platform/preferences.h"

namespace vantrel {
namespace {

namespace key {
constexpr auto darkMode = "darkMode";
constexpr auto locale = "locale";
constexpr auto currency = "app_currency";
constexpr auto menuLayout = "menu_layout_style";
constexpr auto localPrint = "local_print_enabled";
constexpr auto autoPrint = "auto_print_on_accept";
constexpr auto autoAccept = "auto_accept_menu_orders";
constexpr auto printOnArrival = "kds_print_on_arrival";
constexpr auto printSource = "kitchen_print_source";
constexpr auto accent = "cd_accent_color";
constexpr auto itemLayout = "cd_item_layout";
constexpr auto promoMode = "cd_promo_mode";
constexpr auto promoTitle = "cd_promo_title";
constexpr auto promoSubtitle = "cd_promo_subtitle";
constexpr auto promoImage = "cd_promo_image";
constexpr auto kitchenSound = "kitchen_sound_on";
constexpr auto newOrderSound = "pos_new_order_sound_on";
constexpr auto cartSound = "cart_add_sound_on";
constexpr auto driverSound = "driver_alert_sound_on";
constexpr auto amberMins = "kitchen_amber_mins";
constexpr auto redMins = "kitchen_red_mins";
constexpr auto autoClearSecs = "kitchen_auto_clear_secs";
constexpr auto boardLayout = "kitchen_layout";
constexpr auto typeFilter = "kitchen_type_filter";
} // namespace key

template <typename T>
Json storedForm(const T& value)
{
    if constexpr (std::is_same_v<T, ThemeMode>)
        return value == ThemeMode::dark;
    else if constexpr (std::is_enum_v<T>)
        return nameOf(value);
    else
        return value;
}

} // namespace

AppSettingsRepository::AppSettingsRepository(Preferences& preferences) : preferences_(preferences) {}

const AppSettings& AppSettingsRepository::values() const
{
    changes_.track();
    return values_;
}

void AppSettingsRepository::load()
{
    const auto flag = [this](const char* name, bool fallback) { return preferences_.getBool(name).value_or(fallback); };
    const auto text = [this](const char* name, const QString& fallback = {}) {
        return preferences_.getString(name).value_or(fallback);
    };
    const AppSettings defaults;
    values_ = {
        .themeMode = flag(key::darkMode, false) ? ThemeMode::dark : ThemeMode::light,
        .locale = text(key::locale, defaults.locale),
        .currency = parseAppCurrency(text(key::currency)),
        .menuLayoutStyle = parseMenuLayoutStyle(text(key::menuLayout)),
        .localPrintEnabled = flag(key::localPrint, defaults.localPrintEnabled),
        .autoPrintOnAccept = flag(key::autoPrint, defaults.autoPrintOnAccept),
        .autoAcceptMenuOrders = flag(key::autoAccept, defaults.autoAcceptMenuOrders),
        .kdsPrintOnArrival = flag(key::printOnArrival, defaults.kdsPrintOnArrival),
        .kitchenPrintSource = parseKitchenPrintSource(text(key::printSource)),
        .cdAccentColor = text(key::accent, defaults.cdAccentColor),
        .cdItemLayout = parseCdItemLayout(text(key::itemLayout)),
        .cdPromoMode = parseCdPromoMode(text(key::promoMode)),
        .cdPromoTitle = text(key::promoTitle),
        .cdPromoSubtitle = text(key::promoSubtitle),
        .cdPromoImage = text(key::promoImage),
        .kitchenSoundOn = flag(key::kitchenSound, defaults.kitchenSoundOn),
        // Until it is set itself, the till's chime follows the kitchen's switch.
        .posNewOrderSoundOn = flag(key::newOrderSound, flag(key::kitchenSound, defaults.posNewOrderSoundOn)),
        .cartAddSoundOn = flag(key::cartSound, defaults.cartAddSoundOn),
        .driverAlertSoundOn = flag(key::driverSound, defaults.driverAlertSoundOn),
    };
    readKitchenBoard();
    CurrencyHelper::set(values_.currency);
    changes_.emit();
}

void AppSettingsRepository::readKitchenBoard()
{
    const AppSettings defaults;
    values_.kitchenAmberMins = preferences_.getInt(scoped(key::amberMins)).value_or(defaults.kitchenAmberMins);
    values_.kitchenRedMins = preferences_.getInt(scoped(key::redMins)).value_or(defaults.kitchenRedMins);
    values_.kitchenAutoClearSecs =
        preferences_.getInt(scoped(key::autoClearSecs)).value_or(defaults.kitchenAutoClearSecs);
    values_.kitchenLayout = preferences_.getString(scoped(key::boardLayout)).value_or(defaults.kitchenLayout);
    values_.kitchenTypeFilter = preferences_.getString(scoped(key::typeFilter)).value_or(defaults.kitchenTypeFilter);
}

QString AppSettingsRepository::scoped(const QString& key) const
{
    return chefScope_ ? key : "mgmt_" + key;
}

void AppSettingsRepository::setKitchenScope(bool isChef)
{
    if (std::exchange(chefScope_, isChef) == isChef)
        return;
    readKitchenBoard();
    changes_.emit();
}

template <typename T>
Task<> AppSettingsRepository::announceThenStore(T AppSettings::* field, QString key, T value)
{
    if (std::exchange(values_.*field, value) == value)
        co_return;
    changes_.emit();
    co_await preferences_.setAll({{key, storedForm(value)}});
}

template <typename T>
Task<> AppSettingsRepository::storeThenAnnounce(T AppSettings::* field, QString key, T value)
{
    if (std::exchange(values_.*field, value) == value)
        co_return;
    co_await preferences_.setAll({{key, storedForm(value)}});
    changes_.emit();
}

Task<> AppSettingsRepository::toggleTheme()
{
    const ThemeMode other = values_.themeMode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark;
    return announceThenStore(&AppSettings::themeMode, key::darkMode, other);
}

Task<> AppSettingsRepository::setLocale(QString languageCode)
{
    values_.locale = languageCode;
    changes_.emit();
    return preferences_.setString(key::locale, languageCode);
}

Task<> AppSettingsRepository::setCurrency(AppCurrency currency)
{
    CurrencyHelper::set(currency);
    return announceThenStore(&AppSettings::currency, key::currency, currency);
}

Task<> AppSettingsRepository::toggleLocalPrint()
{
    return announceThenStore(&AppSettings::localPrintEnabled, key::localPrint, !values_.localPrintEnabled);
}

Task<> AppSettingsRepository::toggleAutoPrintOnAccept()
{
    return announceThenStore(&AppSettings::autoPrintOnAccept, key::autoPrint, !values_.autoPrintOnAccept);
}

Task<> AppSettingsRepository::toggleAutoAcceptMenuOrders()
{
    return announceThenStore(&AppSettings::autoAcceptMenuOrders, key::autoAccept, !values_.autoAcceptMenuOrders);
}

Task<> AppSettingsRepository::setMenuLayoutStyle(MenuLayoutStyle style)
{
    return announceThenStore(&AppSettings::menuLayoutStyle, key::menuLayout, style);
}

Task<> AppSettingsRepository::setKitchenSoundOn(bool on)
{
    return announceThenStore(&AppSettings::kitchenSoundOn, key::kitchenSound, on);
}

Task<> AppSettingsRepository::setPosNewOrderSoundOn(bool on)
{
    return announceThenStore(&AppSettings::posNewOrderSoundOn, key::newOrderSound, on);
}

Task<> AppSettingsRepository::setCartAddSoundOn(bool on)
{
    return announceThenStore(&AppSettings::cartAddSoundOn, key::cartSound, on);
}

Task<> AppSettingsRepository::setDriverAlertSoundOn(bool on)
{
    return announceThenStore(&AppSettings::driverAlertSoundOn, key::driverSound, on);
}

Task<> AppSettingsRepository::setKdsPrintOnArrival(bool on)
{
    return announceThenStore(&AppSettings::kdsPrintOnArrival, key::printOnArrival, on);
}

Task<> AppSettingsRepository::setKitchenPrintSource(QString source)
{
    return announceThenStore(&AppSettings::kitchenPrintSource, key::printSource, parseKitchenPrintSource(source));
}

Task<> AppSettingsRepository::setCdPromoMode(CdPromoMode mode)
{
    return storeThenAnnounce(&AppSettings::cdPromoMode, key::promoMode, mode);
}

Task<> AppSettingsRepository::setCdItemLayout(CdItemLayout layout)
{
    return storeThenAnnounce(&AppSettings::cdItemLayout, key::itemLayout, layout);
}

Task<> AppSettingsRepository::setCdAccent(QString color)
{
    return storeThenAnnounce(&AppSettings::cdAccentColor, key::accent, color);
}

Task<> AppSettingsRepository::setCdPromoImage(QString base64)
{
    return storeThenAnnounce(&AppSettings::cdPromoImage, key::promoImage, base64);
}

Task<> AppSettingsRepository::setKitchenLayout(QString layout)
{
    return storeThenAnnounce(&AppSettings::kitchenLayout, scoped(key::boardLayout), layout);
}

Task<> AppSettingsRepository::setKitchenTypeFilter(QString filter)
{
    return storeThenAnnounce(&AppSettings::kitchenTypeFilter, scoped(key::typeFilter), filter);
}

Task<> AppSettingsRepository::setKitchenAutoClearSecs(int seconds)
{
    return storeThenAnnounce(&AppSettings::kitchenAutoClearSecs, scoped(key::autoClearSecs), seconds);
}

Task<> AppSettingsRepository::setKitchenLateThresholds(int amberMinutes, int redMinutes)
{
    values_.kitchenAmberMins = amberMinutes;
    values_.kitchenRedMins = redMinutes;
    co_await preferences_.setAll({{scoped(key::amberMins), amberMinutes}, {scoped(key::redMins), redMinutes}});
    changes_.emit();
}

Task<> AppSettingsRepository::setCdPromoText(std::optional<QString> title, std::optional<QString> subtitle)
{
    std::vector<std::pair<QString, Json>> writes;
    if (title) {
        values_.cdPromoTitle = *title;
        writes.emplace_back(key::promoTitle, *title);
    }
    if (subtitle) {
        values_.cdPromoSubtitle = *subtitle;
        writes.emplace_back(key::promoSubtitle, *subtitle);
    }
    if (!writes.empty())
        co_await preferences_.setAll(std::move(writes));
    changes_.emit();
}

} // namespace vantrel
