#pragma once

#include "runtime/json.h"

#include <QMap>

namespace vantrel {

/// A delivery platform as the restaurant configured it.
struct DeliveryApp {
    QString key;
    std::optional<QString> name;
    bool offered = false;
    /// Percent added to menu prices.
    double markup = 0;

    /// Nothing unless its "key" is a platform key.
    static std::optional<DeliveryApp> fromJson(const Json& value);
    /// Nothing when the value is no list; unreadable entries are skipped.
    static std::optional<QList<DeliveryApp>> listFromJson(const Json& value);
    Json toJson() const;

    bool operator==(const DeliveryApp&) const = default;
};

/// A product's own prices on the platforms.
struct DeliveryAppPrices {
    std::optional<double> all;
    QMap<QString, double> apps;

    /// Nothing when it holds no usable price.
    static std::optional<DeliveryAppPrices> fromJson(const Json& value);
    std::optional<double> priceOn(const QString& key) const;
    Json toJson() const;

    bool operator==(const DeliveryAppPrices&) const = default;
};

/// Rules on platform keys, which are also the payment types of the sales paid through them.
class DeliveryApps {
public:
    /// The payment method of a sale whose platform is not picked yet.
    static constexpr auto method = "delivery-app";

    /// The signed-in restaurant's platforms. A binding that reads them, their names or their markups follows them.
    static QList<DeliveryApp> listed();
    static void setListed(QList<DeliveryApp> apps);

    static bool isBuiltIn(const QString& key);
    /// One of the restaurant's own ordering apps, "app_1" to "app_999".
    static bool isOwn(const std::optional<QString>& key);
    static bool isApp(const QString& key);
    static bool isMethod(const QString& text);

    static QString nameOf(const QString& key, const QString& languageCode);
    /// The letter that stands for a built-in platform in place of a logo.
    static std::optional<QString> monogram(const QString& key);

    static double markupOf(const QString& key);
    /// Computed in whole halalas, a half rounded up.
    static double markedUp(double price, double markup);
    static bool isValidMarkup(double markup);
    /// "15" or "12.5"
    static QString markupText(double markup);

    static QList<DeliveryApp> offered(QList<DeliveryApp> apps);
};

} // namespace vantrel
