#pragma once

#include "core/auth/restaurant_apps.h"
#include "runtime/json.h"

namespace vantrel::auth {

// These records carry exactly their entities' fields, so they are read straight into them. An entry without a name
// is left out.

struct RestaurantAppsModel {
    /// Nothing when the value is no list; an empty list is an answer.
    static std::optional<RestaurantApps> fromJson(const Json& value);
    static Json toJson(const RestaurantApps& apps);
};

struct AppListingModel {
    static QList<AppListing> listFrom(const Json& value);
};

} // namespace vantrel::auth
