#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace vantrel {

/// What an employee may do on one page of the back office.
struct PermissionRoute {
    QString route;
    QSet<QString> allowedRules;
    QSet<QString> limitedRules;
    QSet<QString> disallowedRules;

    bool operator==(const PermissionRoute&) const = default;
};

struct UserPermissions {
    bool hasCustomPermissions = false;
    QList<PermissionRoute> routes;

    /// Null when no route has exactly that name.
    const PermissionRoute* routeNamed(const QString& name) const;

    bool operator==(const UserPermissions&) const = default;
};

struct UserEntity {
    QString id;
    QString role;
    QString username;
    QString email;
    std::optional<QString> phone;
    UserPermissions permissions;

    bool operator==(const UserEntity&) const = default;
};

} // namespace vantrel
