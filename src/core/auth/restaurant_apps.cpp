/*
 * Looks up modules by name and picks catalogue texts by language.
 */
#include "core/auth/restaurant_apps.h"

#include "core/utils/text.h"

#include <algorithm>

namespace vantrel {

const RestaurantApp* RestaurantApps::find(const QString& name) const
{
    const auto found = std::ranges::find(apps, name, &RestaurantApp::name);
    // The pointer leads into `apps` and lasts only while that list is unchanged; of duplicates,
    // the first is returned.
    return found == apps.end() ? nullptr : &*found;
}

bool RestaurantApps::isUsable(const QString& name) const
{
    const RestaurantApp* app = find(name);
    // Listed and installed but not available gives false.
    return !app || (app->installed && app->available);
}

QString AppListing::title(const QString& languageCode) const
{
    return firstNonEmpty({pickName(languageCode, titleAR, titleEN), name});
}

QString AppListing::description(const QString& languageCode) const
{
    return pickName(languageCode, descriptionAR, descriptionEN);
}

} // namespace vantrel
