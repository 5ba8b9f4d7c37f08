#pragma once

#include <span>

namespace vantrel {

class Preferences;

struct FeatureFlag {
    const char* key;
    bool defaultValue;
    const char* description;
};

/// Switches that support can turn off on one device, by storing "off" under the preference "ff_<key>".
class FeatureFlags {
public:
    static std::span<const FeatureFlag> all();

    /// Replaces the overrides with the stored ones. Never fails.
    static void init(const Preferences& preferences);

    static bool nearpayEnabled();
    static bool openDrawerOnCash();
    static bool roleBasedAccess();
    static bool serverReports();
    static bool kdsPrinterSettings();
    static bool customPermissions();
    static bool cashierModuleGate();
};

} // namespace vantrel
