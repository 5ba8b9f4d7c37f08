#pragma once

#include "core/auth/restaurant.h"

namespace vantrel::auth {

/// The restaurant as the server sends it, which is also its cached form.
struct RestaurantModel {
    QString id;
    QString nameAR;
    QString nameEN;
    std::optional<QString> menuUrl;
    bool published = false;
    double localTaxesValue = 15;
    std::optional<QString> logo;
    std::optional<QString> taxNumber;
    std::optional<bool> taxEnabled;
    std::optional<QList<DeliveryApp>> deliveryApps;

    /// What is absent keeps its value.
    struct Changes {
        std::optional<QList<DeliveryApp>> deliveryApps;
        std::optional<QString> logo;
        std::optional<QString> taxNumber;
    };

    /// Throws `JsonError`.
    static RestaurantModel fromJson(const Json& restaurant);
    Json toJson() const;
    RestaurantModel copyWith(const Changes& changes) const;
    RestaurantEntity toEntity() const;

    bool operator==(const RestaurantModel&) const = default;
};

} // namespace vantrel::auth
