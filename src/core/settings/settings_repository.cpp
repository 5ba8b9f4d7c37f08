/*
 * Holds the receipt footer and the kitchen printers' settings in memory and writes changes through
 * to the preferences. `load` belongs before any printer setter: those store the whole map, so one
 * called earlier would replace the entries already stored.
 */
#include "core/settings/settings_repository.h"

#include "core/settings/stored_keys.h"
#include "core/utils/text.h"

namespace vantrel {

SettingsRepository::SettingsRepository(Preferences& preferences) : preferences_(preferences) {}

void SettingsRepository::load()
{
    receiptFooterText_ = keys::read(preferences_, keys::receiptFooter);
    kitchenPrinterSettings_ = decodeKitchenPrinterSettings(keys::read(preferences_, keys::kitchenPrinters));
    changes_.emit();
}

Task<> SettingsRepository::setReceiptFooterText(QString text)
{
    // The getter returns the new text from here on, before listeners hear of it.
    receiptFooterText_ = leftWhole(text, longestFooter);
    co_await preferences_.setString(keys::receiptFooter.name, receiptFooterText_);
    changes_.emit();
}

void SettingsRepository::setKitchenPrintMode(const QString& printerId, const QString& mode)
{
    // `[]` adds an entry for a new id; a known printer keeps its categories.
    kitchenPrinterSettings_[printerId].mode = mode;
    publishKitchenPrinters();
}

void SettingsRepository::setKitchenCategories(const QString& printerId, const QStringList& categoryIds)
{
    kitchenPrinterSettings_[printerId].categories = categoryIds;
    publishKitchenPrinters();
}

void SettingsRepository::publishKitchenPrinters()
{
    changes_.emit();
    // All printers share one key, so each change rewrites them all.
    spawn(preferences_.setString(keys::kitchenPrinters.name, encodeKitchenPrinterSettings(kitchenPrinterSettings_)));
}

} // namespace vantrel
