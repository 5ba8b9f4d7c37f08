#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

namespace vantrel {

/// How one kitchen printer prints.
struct KitchenPrinterSetting {
    /// "full", or absent, for one ticket with the whole order; "cards" for a ticket for each line.
    std::optional<QString> mode;
    /// The menu categories that it prints; absent or empty for all.
    std::optional<QStringList> categories;

    QString modeOrFull() const { return mode.value_or("full"); }

    bool operator==(const KitchenPrinterSetting&) const = default;
};

/// By printer id. `value(id)` of a printer without an entry prints everything in full.
using KitchenPrinterSettings = QMap<QString, KitchenPrinterSetting>;

/// Keeps whatever is readable of a damaged text.
KitchenPrinterSettings decodeKitchenPrinterSettings(const QString& stored);
QString encodeKitchenPrinterSettings(const KitchenPrinterSettings& settings);

} // namespace vantrel
