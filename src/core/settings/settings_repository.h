#pragma once

#include "core/settings/kitchen_printer_settings.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel {

class Preferences;

/// The device's settings for what it prints: the receipt's footer and each kitchen printer's tickets.
class SettingsRepository {
public:
    static constexpr int longestFooter = 100;

    explicit SettingsRepository(Preferences& preferences);

    const QString& receiptFooterText() const { return receiptFooterText_; }
    const KitchenPrinterSettings& kitchenPrinterSettings() const { return kitchenPrinterSettings_; }
    const Stream<>& changes() const { return changes_; }

    /// What is mistyped or damaged reads as its default.
    void load();

    /// A longer text is cut. Announced once it is stored.
    Task<> setReceiptFooterText(QString text);

    // Announced at once, and stored in the background.
    void setKitchenPrintMode(const QString& printerId, const QString& mode);
    void setKitchenCategories(const QString& printerId, const QStringList& categoryIds);

private:
    void publishKitchenPrinters();

    Preferences& preferences_;
    QString receiptFooterText_;
    KitchenPrinterSettings kitchenPrinterSettings_;
    Stream<> changes_;
};

} // namespace vantrel
