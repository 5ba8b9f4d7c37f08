#include "core/settings/settings_repository.h"

#include "core/utils/text.h"
#include "platform/preferences.h"

namespace vantrel {
namespace {

constexpr auto footerKey = "receipt_footer_text";
constexpr auto kitchenPrintersKey = "kitchen_printer_settings";

} // namespace

SettingsRepository::SettingsRepository(Preferences& preferences) : preferences_(preferences) {}

void SettingsRepository::load()
{
    receiptFooterText_ = preferences_.getString(footerKey).value_or(QString{});
    kitchenPrinterSettings_ = decodeKitchenPrinterSettings(preferences_.getString(kitchenPrintersKey).value_or("{}"));
    changes_.emit();
}

Task<> SettingsRepository::setReceiptFooterText(QString text)
{
    receiptFooterText_ = leftWhole(text, longestFooter);
    co_await preferences_.setString(footerKey, receiptFooterText_);
    changes_.emit();
}

void SettingsRepository::setKitchenPrintMode(const QString& printerId, const QString& mode)
{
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
    spawn(preferences_.setString(kitchenPrintersKey, encodeKitchenPrinterSettings(kitchenPrinterSettings_)));
}

} // namespace vantrel
