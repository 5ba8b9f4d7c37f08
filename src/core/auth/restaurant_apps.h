#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantrel {

/// A module listed on the restaurant's back-office account.
struct RestaurantApp {
    QString name;
    bool installed = true;
    bool available = true;

    bool operator==(const RestaurantApp&) const = default;
};

struct RestaurantApps {
    QList<RestaurantApp> apps;

    /// Null when it is not listed.
    const RestaurantApp* find(const QString& name) const;
    /// An app that is not listed counts as usable.
    bool isUsable(const QString& name) const;

    bool operator==(const RestaurantApps&) const = default;
};

/// An entry of the apps catalogue.
struct AppListing {
    QString name;
    QString titleAR;
    QString titleEN;
    QString descriptionAR;
    QString descriptionEN;
    std::optional<QString> image;
    bool installed = false;
    bool available = true;
    bool isStatic = false;

    QString title(const QString& languageCode) const;
    QString description(const QString& languageCode) const;

    bool operator==(const AppListing&) const = default;
};

} // namespace vantrel
