#pragma once

#include "core/utils/delivery_apps.h"
#include "runtime/json.h"

namespace vantrel {

struct RestaurantEntity {
    QString id;
    QString nameAR;
    QString nameEN;
    double localTaxesValue = 15;
    std::optional<QString> logo;
    std::optional<QString> taxNumber;
    std::optional<bool> taxEnabled;
    QList<DeliveryApp> deliveryApps;

    QString getName(const QString& languageCode) const;
    RestaurantEntity withDeliveryApps(QList<DeliveryApp> apps) const;

    // A separated franchise sells under its own name and VAT number. `branch` is the branch's record as the server
    // sent it, or null.
    QString sellerNameAt(const Json& branch) const;
    QString vatNumberAt(const Json& branch) const;
    bool chargesVatAt(const Json& branch) const;

    bool operator==(const RestaurantEntity&) const = default;
};

} // namespace vantrel
