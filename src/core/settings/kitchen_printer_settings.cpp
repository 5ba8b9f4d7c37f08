/*
 * Converts the kitchen printers' settings between a map and JSON text, an object keyed by printer
 * id. Decoding drops unusable parts one at a time and keeps the rest. Encoding leaves out unset
 * fields, so what was absent is absent again after a round trip.
 */
#include "core/settings/kitchen_printer_settings.h"

#include "runtime/json.h"

namespace vantrel {
namespace {

KitchenPrinterSetting readEntry(const Json& entry)
{
    KitchenPrinterSetting setting{.mode = json::as<QString>(json::at(entry, "mode"))};
    // An array sets the list even when it is empty. Without one the list stays absent, which
    // `operator==` tells apart from empty.
    if (const Json& categories = json::at(entry, "categories"); categories.is_array()) {
        setting.categories.emplace();
        for (const Json& category : categories) {
            if (const auto id = json::as<QString>(category))
                setting.categories->append(*id);
        }
    }
    return setting;
}

} // namespace

KitchenPrinterSettings decodeKitchenPrinterSettings(const QString& stored)
{
    const std::optional<Json> printers = json::tryParse(stored);
    if (!printers || !printers->is_object())
        return {};
    KitchenPrinterSettings settings;
    for (const auto& [id, entry] : printers->items()) {
        if (entry.is_object())
            settings.insert(QString::fromStdString(id), readEntry(entry));
    }
    return settings;
}

QString encodeKitchenPrinterSettings(const KitchenPrinterSettings& settings)
{
    Json printers = Json::object();
    for (const auto& [id, setting] : settings.asKeyValueRange()) {
        // A printer with both fields unset is still written, as `{}`, so its id survives.
        Json& entry = printers[id.toStdString()] = Json::object();
        if (setting.mode)
            entry["mode"] = *setting.mode;
        if (setting.categories)
            entry["categories"] = *setting.categories;
    }
    return json::encode(printers);
}

} // namespace vantrel
