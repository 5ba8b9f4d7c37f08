/*
 * Reads a restaurant's apps and the app listings from JSON, and writes the apps back. Both kinds
 * pass through one filter that drops nameless entries, while any other field that cannot be read
 * takes a default.
 */
#include "features/auth/data/apps_models.h"

namespace vantrel::auth {
namespace {

QString textAt(const Json& entry, std::string_view key)
{
    return json::as<QString>(json::at(entry, key)).value_or(QString{});
}

bool flagAt(const Json& entry, std::string_view key, bool otherwise)
{
    return json::as<bool>(json::at(entry, key)).value_or(otherwise);
}

RestaurantApp readApp(const Json& entry)
{
    // An app counts as installed unless its record says otherwise, whereas a listing needs an
    // explicit flag.
    return {textAt(entry, "name"), flagAt(entry, "installed", true), flagAt(entry, "available", true)};
}

AppListing readListing(const Json& entry)
{
    // Trimmed before the test, so that an image of blanks alone counts as none.
    const QString image = textAt(entry, "image").trimmed();
    return {
        .name = textAt(entry, "name"),
        .titleAR = textAt(entry, "titleAR").trimmed(),
        .titleEN = textAt(entry, "titleEN").trimmed(),
        .descriptionAR = textAt(entry, "descriptionAR").trimmed(),
        .descriptionEN = textAt(entry, "descriptionEN").trimmed(),
        .image = image.isEmpty() ? std::nullopt : std::optional{image},
        .installed = flagAt(entry, "installed", false),
        .available = flagAt(entry, "available", true),
        .isStatic = flagAt(entry, "static", false),
    };
}

template <typename Entry>
QList<Entry> namedEntries(const Json& value, Entry (*read)(const Json&))
{
    QList<Entry> entries;
    for (const Json& element : json::elements(value)) {
        // The name is not trimmed by either reader, so a name made of blanks is kept.
        if (Entry entry = read(element); !entry.name.isEmpty())
            entries.append(std::move(entry));
    }
    return entries;
}

} // namespace

std::optional<RestaurantApps> RestaurantAppsModel::fromJson(const Json& value)
{
    if (!value.is_array())
        return std::nullopt;
    return RestaurantApps{namedEntries(value, readApp)};
}

Json RestaurantAppsModel::toJson(const RestaurantApps& apps)
{
    // These are the keys that `readApp` reads; they must change together, or a kept list would
    // come back with defaults or lose its entries.
    return json::listOf(apps.apps, [](const RestaurantApp& app) {
        return Json{{"name", app.name}, {"installed", app.installed}, {"available", app.available}};
    });
}

QList<AppListing> AppListingModel::listFrom(const Json& value)
{
    return namedEntries(value, readListing);
}

} // namespace vantrel::auth
