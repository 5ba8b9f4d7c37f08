/*
 * A card whose state is the stored setting itself, which its private methods read, offer as
 * options and change.
 */
#pragma once

#include "core/settings/app_settings_repository.h"
#include "shared/ui.h"

namespace vantrel::settings {

/// Chooses which device prints the kitchen tickets.
class KitchenPrintSourceCard : public View {
public:
    KitchenPrintSourceCard();

private:
    // Read afresh on each call, so a change made elsewhere is seen as well.
    const QString& source() const { return settings_.values().kitchenPrintSource; }
    Node option(const QString& value, Text label, Icons icon);
    Action choose(QString value);

    AppSettingsRepository& settings_ = BlocScope::of<AppSettingsRepository>();
};

} // namespace vantrel::settings
