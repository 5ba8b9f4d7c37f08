/*
 * Converts the restaurant between the server's JSON, the model that is cached and the entity that
 * the rest of the program gets. Reading fails without an id or either name, while other fields
 * fall back to a default or stay absent. Writing uses the same keys, so the cache is read back by
 * the same fromJson.
 */
#include "features/auth/data/restaurant_model.h"

namespace vantrel::auth {

RestaurantModel RestaurantModel::fromJson(const Json& restaurant)
{
    return {
        .id = json::required<QString>(restaurant, "id"),
        .nameAR = json::required<QString>(restaurant, "nameAR"),
        .nameEN = json::required<QString>(restaurant, "nameEN"),
        .menuUrl = json::optional<QString>(restaurant, "menuUrl"),
        .published = json::valueOr<bool>(restaurant, "published"),
        .localTaxesValue = json::valueOr<double>(restaurant, "localTaxesValue", 15),
        .logo = json::optional<QString>(restaurant, "logo"),
        .taxNumber = json::optional<QString>(restaurant, "taxNumber"),
        .taxEnabled = json::as<bool>(json::at(restaurant, "taxEnabled")),
        .deliveryApps = DeliveryApp::listFromJson(json::at(restaurant, "deliveryApps")),
    };
}

Json RestaurantModel::toJson() const
{
    Json restaurant{
        {"id", id},           {"nameAR", nameAR},       {"nameEN", nameEN},
        {"menuUrl", menuUrl}, {"published", published}, {"localTaxesValue", localTaxesValue},
        {"logo", logo},       {"taxNumber", taxNumber},
    };
    // Left out when absent, so that reading the cache back still tells "not reported" from a real
    // value. An empty list of delivery apps is written as a list and stays one.
    if (taxEnabled)
        restaurant["taxEnabled"] = *taxEnabled;
    if (deliveryApps)
        restaurant["deliveryApps"] = json::listOf(*deliveryApps, &DeliveryApp::toJson);
    return restaurant;
}

// A change can replace a value but cannot clear one. An empty delivery list is present, so it does
// replace the old list.
RestaurantModel RestaurantModel::copyWith(const Changes& changes) const
{
    RestaurantModel copy = *this;
    if (changes.deliveryApps)
        copy.deliveryApps = changes.deliveryApps;
    if (changes.logo)
        copy.logo = changes.logo;
    if (changes.taxNumber)
        copy.taxNumber = changes.taxNumber;
    return copy;
}

RestaurantEntity RestaurantModel::toEntity() const
{
    // Unreported delivery apps become an empty list here, so the entity no longer tells the two
    // apart.
    return {
        .id = id,
        .nameAR = nameAR,
        .nameEN = nameEN,
        .localTaxesValue = localTaxesValue,
        .logo = logo,
        .taxNumber = taxNumber,
        .taxEnabled = taxEnabled,
        .deliveryApps = deliveryApps.value_or(QList<DeliveryApp>{}),
    };
}

} // namespace vantrel::auth
