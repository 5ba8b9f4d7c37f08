/*
 * Holds the application's settings in memory and writes each change to the preferences. `load`
 * fills `values_` from the stored keys, and the setters then change a field, emit `changes_` and
 * store the value, most of them through one of two helpers that differ in whether listeners hear
 * before or after the write. The kitchen board's settings exist twice, for the chef and for
 * management, and `chefScope_` picks the set that is read and written.
 */
#include "core/settings/app_settings_repository.h"

#include "core/settings/stored_keys.h"

namespace vantrel {
namespace {

// Gives the form that `load` can read back: the theme as a boolean that is true for dark, other
// enums by name, the rest unchanged. The theme is tested first because it is an enum too and would
// otherwise be stored by name.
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

// Reading through here also tracks the reader, so that it follows later changes. The methods of
// this class use `values_` directly.
const AppSettings& AppSettingsRepository::values() const
{
    changes_.track();
    return values_;
}

void AppSettingsRepository::load()
{
    const auto read = [this](const auto& key) { return keys::read(preferences_, key); };
    values_ = {
        .themeMode = read(keys::darkMode) ? ThemeMode::dark : ThemeMode::light,
        .locale = read(keys::locale),
        .currency = parseAppCurrency(read(keys::currency)),
        .menuLayoutStyle = parseMenuLayoutStyle(read(keys::menuLayout)),
        .localPrintEnabled = read(keys::localPrint),
        .autoPrintOnAccept = read(keys::autoPrintOnAccept),
        .autoAcceptMenuOrders = read(keys::autoAcceptMenuOrders),
        .kdsPrintOnArrival = read(keys::kdsPrintOnArrival),
        .kitchenPrintSource = parseKitchenPrintSource(read(keys::kitchenPrintSource)),
        .cdAccentColor = read(keys::displayAccent),
        .cdItemLayout = parseCdItemLayout(read(keys::displayItemLayout)),
        .cdPromoMode = parseCdPromoMode(read(keys::displayPromoMode)),
        .cdPromoTitle = read(keys::displayPromoTitle),
        .cdPromoSubtitle = read(keys::displayPromoSubtitle),
        .cdPromoImage = read(keys::displayPromoImage),
        .kitchenSoundOn = read(keys::kitchenSound),
        // Until it is set itself, the till's chime follows the kitchen's switch.
        .posNewOrderSoundOn = preferences_.getBool(keys::newOrderSound.name).value_or(read(keys::kitchenSound)),
        .cartAddSoundOn = read(keys::cartSound),
        .driverAlertSoundOn = read(keys::driverSound),
    };
    // The assignment above replaced the whole struct and named none of the kitchen board's fields,
    // so they are read after it.
    readKitchenBoard();
    // Set before the signal, so that listeners already find the loaded currency in the helper.
    CurrencyHelper::set(values_.currency);
    changes_.emit();
}

// The chef's values lie under the bare keys, management's under the same keys with a prefix.
void AppSettingsRepository::readKitchenBoard()
{
    const QString prefix = chefScope_ ? QString{} : keys::managementPrefix;
    values_.kitchenAmberMins = keys::read(preferences_, keys::kitchenAmberMinutes, prefix);
    values_.kitchenRedMins = keys::read(preferences_, keys::kitchenRedMinutes, prefix);
    values_.kitchenAutoClearSecs = keys::read(preferences_, keys::kitchenAutoClearSeconds, prefix);
    values_.kitchenLayout = keys::read(preferences_, keys::kitchenLayout, prefix);
    values_.kitchenTypeFilter = keys::read(preferences_, keys::kitchenTypeFilter, prefix);
}

// Has to choose the prefix as `readKitchenBoard` does, or a setting would be written where it is
// not read.
QString AppSettingsRepository::scoped(const QString& key) const
{
    return chefScope_ ? key : keys::managementPrefix + key;
}

void AppSettingsRepository::setKitchenScope(bool isChef)
{
    // `exchange` sets the new scope and returns the old one, so an unchanged scope ends here
    // without reading or emitting.
    if (std::exchange(chefScope_, isChef) == isChef)
        return;
    readKitchenBoard();
    changes_.emit();
}

// For settings that should show at once: listeners hear before the write starts. Going from dark
// to light, `exchange` puts light in the field and returns dark; the two differ, so the change is
// emitted and false is stored. A value equal to the present one is neither announced nor written.
template <typename T>
Task<> AppSettingsRepository::announceThenStore(T AppSettings::* field, QString key, T value)
{
    if (std::exchange(values_.*field, value) == value)
        co_return;
    changes_.emit();
    co_await preferences_.setAll({{key, storedForm(value)}});
}

// The field changes at once, but listeners hear only when the write has ended, so one that reads
// the preferences again finds the new value there. An equal value ends early here too.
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
    return announceThenStore(&AppSettings::themeMode, keys::darkMode.name, other);
}

// Makes no comparison: choosing the present language again is announced and written as well.
Task<> AppSettingsRepository::setLocale(QString languageCode)
{
    values_.locale = languageCode;
    changes_.emit();
    return preferences_.setString(keys::locale.name, languageCode);
}

Task<> AppSettingsRepository::setCurrency(AppCurrency currency)
{
    // The helper changes before the announcement, so listeners that format prices on hearing it
    // already use the new currency.
    CurrencyHelper::set(currency);
    return announceThenStore(&AppSettings::currency, keys::currency.name, currency);
}

Task<> AppSettingsRepository::toggleLocalPrint()
{
    return announceThenStore(&AppSettings::localPrintEnabled, keys::localPrint.name, !values_.localPrintEnabled);
}

Task<> AppSettingsRepository::toggleAutoPrintOnAccept()
{
    return announceThenStore(&AppSettings::autoPrintOnAccept, keys::autoPrintOnAccept.name, !values_.autoPrintOnAccept);
}

Task<> AppSettingsRepository::toggleAutoAcceptMenuOrders()
{
    return announceThenStore(&AppSettings::autoAcceptMenuOrders, keys::autoAcceptMenuOrders.name,
                             !values_.autoAcceptMenuOrders);
}

Task<> AppSettingsRepository::setMenuLayoutStyle(MenuLayoutStyle style)
{
    return announceThenStore(&AppSettings::menuLayoutStyle, keys::menuLayout.name, style);
}

Task<> AppSettingsRepository::setKitchenSoundOn(bool on)
{
    return announceThenStore(&AppSettings::kitchenSoundOn, keys::kitchenSound.name, on);
}

Task<> AppSettingsRepository::setPosNewOrderSoundOn(bool on)
{
    return announceThenStore(&AppSettings::posNewOrderSoundOn, keys::newOrderSound.name, on);
}

Task<> AppSettingsRepository::setCartAddSoundOn(bool on)
{
    return announceThenStore(&AppSettings::cartAddSoundOn, keys::cartSound.name, on);
}

Task<> AppSettingsRepository::setDriverAlertSoundOn(bool on)
{
    return announceThenStore(&AppSettings::driverAlertSoundOn, keys::driverSound.name, on);
}

Task<> AppSettingsRepository::setKdsPrintOnArrival(bool on)
{
    return announceThenStore(&AppSettings::kdsPrintOnArrival, keys::kdsPrintOnArrival.name, on);
}

// The text is parsed first, so the field holds an enum value and the preferences get that value's
// name, not the text passed in.
Task<> AppSettingsRepository::setKitchenPrintSource(QString source)
{
    return announceThenStore(&AppSettings::kitchenPrintSource, keys::kitchenPrintSource.name,
                             parseKitchenPrintSource(source));
}

Task<> AppSettingsRepository::setCdPromoMode(CdPromoMode mode)
{
    return storeThenAnnounce(&AppSettings::cdPromoMode, keys::displayPromoMode.name, mode);
}

Task<> AppSettingsRepository::setCdItemLayout(CdItemLayout layout)
{
    return storeThenAnnounce(&AppSettings::cdItemLayout, keys::displayItemLayout.name, layout);
}

Task<> AppSettingsRepository::setCdAccent(QString color)
{
    return storeThenAnnounce(&AppSettings::cdAccentColor, keys::displayAccent.name, color);
}

Task<> AppSettingsRepository::setCdPromoImage(QString base64)
{
    return storeThenAnnounce(&AppSettings::cdPromoImage, keys::displayPromoImage.name, base64);
}

// The key is worked out at the call, so a change of scope while the write is under way does not
// send it to the other set. The two setters below do the same.
Task<> AppSettingsRepository::setKitchenLayout(QString layout)
{
    return storeThenAnnounce(&AppSettings::kitchenLayout, scoped(keys::kitchenLayout.name), layout);
}

Task<> AppSettingsRepository::setKitchenTypeFilter(QString filter)
{
    return storeThenAnnounce(&AppSettings::kitchenTypeFilter, scoped(keys::kitchenTypeFilter.name), filter);
}

Task<> AppSettingsRepository::setKitchenAutoClearSecs(int seconds)
{
    return storeThenAnnounce(&AppSettings::kitchenAutoClearSecs, scoped(keys::kitchenAutoClearSeconds.name), seconds);
}

// Both limits are set before the first wait, written in one call and announced once, so listeners
// get them as a pair.
Task<> AppSettingsRepository::setKitchenLateThresholds(int amberMinutes, int redMinutes)
{
    values_.kitchenAmberMins = amberMinutes;
    values_.kitchenRedMins = redMinutes;
    co_await preferences_.setAll(
        {{scoped(keys::kitchenAmberMinutes.name), amberMinutes}, {scoped(keys::kitchenRedMinutes.name), redMinutes}});
    changes_.emit();
}

// A missing text is left as it was, while an empty one is stored and so clears it. With a title
// alone there is one write, and the subtitle keeps its value.
Task<> AppSettingsRepository::setCdPromoText(std::optional<QString> title, std::optional<QString> subtitle)
{
    std::vector<std::pair<QString, Json>> writes;
    if (title) {
        values_.cdPromoTitle = *title;
        writes.emplace_back(keys::displayPromoTitle.name, *title);
    }
    if (subtitle) {
        values_.cdPromoSubtitle = *subtitle;
        writes.emplace_back(keys::displayPromoSubtitle.name, *subtitle);
    }
    if (!writes.empty())
        co_await preferences_.setAll(std::move(writes));
    // Emitted even when neither text was given and nothing was written.
    changes_.emit();
}

} // namespace vantrel
