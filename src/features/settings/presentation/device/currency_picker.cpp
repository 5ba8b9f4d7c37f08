/*
 * Offers the currency choice in two forms, a group of buttons and a menu, which write to the same
 * repository. Neither keeps a copy of the choice: the buttons read the stored value in their
 * bindings, and the menu reads it when opened.
 */
#include "features/settings/presentation/device/currency_picker.h"

#include "core/settings/app_settings_repository.h"
#include "features/settings/presentation/building_blocks.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::settings {
namespace {

Node currencyButton(AppCurrency currency)
{
    auto& settings = BlocScope::of<AppSettingsRepository>();
    return SettingsModeButton{{.label = currencyLabel(currency),
                               .icon = Icons::paymentsOutlined,
                               .selected = [&settings, currency] { return settings.values().currency == currency; },
                               .onTap = [&settings, currency] { spawn(settings.setCurrency(currency)); }}}
        .named("currency_" + nameOf(currency));
}

} // namespace

// Whatever is neither `egp` nor `sdg` gets the SAR label, so a currency added to the enum needs
// its own case here.
Text currencyLabel(AppCurrency currency)
{
    if (currency == AppCurrency::egp)
        return tr("currencyEGP");
    return currency == AppCurrency::sdg ? tr("currencySDG") : tr("currencySAR");
}

SettingsCurrencyPicker::SettingsCurrencyPicker()
    : Node(ChoiceGroup{tr("settingsCurrency"),
                       SettingsModeRow{currencyButton(AppCurrency::sar), currencyButton(AppCurrency::egp),
                                       currencyButton(AppCurrency::sdg)}})
{}

Action pickCurrency(QWidget* anchor)
{
    auto& settings = BlocScope::of<AppSettingsRepository>();
    QList<ScopeOption<AppCurrency>> options;
    for (const AppCurrency currency : {AppCurrency::sar, AppCurrency::egp, AppCurrency::sdg})
        options.append({currency, currencyLabel(currency)});
    // Closing the menu without a choice gives no pick, and then nothing is stored.
    if (const auto pick = co_await showScopeMenu(anchor, options, settings.values().currency))
        spawn(settings.setCurrency(pick->value));
}

} // namespace vantrel::settings
