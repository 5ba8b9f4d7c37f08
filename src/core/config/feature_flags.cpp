/*
 * Decides whether a switch is on: the override stored on this device counts, and without one the
 * default from the table. `init` fills the overrides from the preferences; before it has run, each
 * switch has its default.
 */
#include "core/config/feature_flags.h"

#include "core/settings/stored_keys.h"

#include <array>

namespace vantrel {
namespace {

// Each name is the place of its flag in both `flags` and `overrides`, so the order here must match
// the rows of the table. `count` stays last, as it gives the arrays their size.
enum Index { nearpay, drawerOnCash, updateReminder, roleAccess, reports, kdsPrinters, permissions, moduleGate, count };

constexpr std::array<FeatureFlag, count> flags{{
    {"nearpay_enabled", true, "NearPay card payments (kill-switch)"},
    {"open_drawer_on_cash", true, "Open cash drawer on cash / cash-card sales"},
    {"update_reminder", true, "In-app \"please update\" prompt"},
    {"role_based_access", true, "Restrict cashier/staff roles (hide orders, reports, settings)"},
    {"server_reports", true, "Server-computed reports screen (the dashboard's own figures)"},
    {"kds_printer_settings", true, "Chef can add/own the kitchen printer from the KDS"},
    {"custom_permissions", true, "Honour the dashboard's per-employee custom permissions (extras only)"},
    {"cashier_module_gate", true, "Stop new orders when the dashboard uninstalled the Sales Cashier app"},
}};

std::array<std::optional<bool>, count> overrides;

bool isOn(Index flag)
{
    return overrides[flag].value_or(flags[flag].defaultValue);
}

} // namespace

std::span<const FeatureFlag> FeatureFlags::all()
{
    return flags;
}

void FeatureFlags::init(const Preferences& preferences)
{
    // Cleared first, so that an override removed from the preferences does not survive a second
    // call.
    overrides = {};
    for (std::size_t index = 0; index < flags.size(); ++index) {
        const QString key = keys::featureFlagPrefix + QString{flags[index].key};
        const auto stored = preferences.getString(key);
        // Overrides read so far stay, and the flags from here on keep their defaults: if the third
        // value is not text, only the first two can be overridden.
        if (!stored && preferences.contains(key))
            return; // A value that is not text ends the reading.
        // Other text, such as "OFF" or "0", is ignored and leaves the default in force.
        if (stored == "on" || stored == "off")
            overrides[index] = stored == "on";
    }
}

bool FeatureFlags::nearpayEnabled()
{
    return isOn(nearpay);
}

bool FeatureFlags::openDrawerOnCash()
{
    return isOn(drawerOnCash);
}

bool FeatureFlags::roleBasedAccess()
{
    return isOn(roleAccess);
}

bool FeatureFlags::serverReports()
{
    return isOn(reports);
}

bool FeatureFlags::kdsPrinterSettings()
{
    return isOn(kdsPrinters);
}

bool FeatureFlags::customPermissions()
{
    return isOn(permissions);
}

bool FeatureFlags::cashierModuleGate()
{
    return isOn(moduleGate);
}

} // namespace vantrel
