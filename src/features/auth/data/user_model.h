#pragma once

#include "core/auth/user.h"
#include "runtime/json.h"

#include <QStringList>

namespace vantrel::auth {

struct PermissionRouteModel {
    QString route;
    QStringList allowedRules;
    QStringList limitedRules;
    QStringList disallowedRules;

    /// Nothing without a route name. Also reads the older form, "appliedRules".
    static std::optional<PermissionRouteModel> fromJson(const Json& entry);
    Json toJson() const;

    bool operator==(const PermissionRouteModel&) const = default;
};

struct UserPermissionsModel {
    bool hasCustomPermissions = false;
    QList<PermissionRouteModel> customPermissionsRoutes;

    /// Never fails: permissions that cannot be read are no custom permissions.
    static UserPermissionsModel fromUserJson(const Json& user);
    Json toUserJson() const;
    UserPermissions toEntity() const;

    bool operator==(const UserPermissionsModel&) const = default;
};

/// The user as the server sends it, which is also its cached form.
struct UserModel {
    QString id;
    QString role;
    QString username;
    QString email;
    std::optional<QString> phone;
    bool accountVerified = false;
    bool emailVerified = false;
    bool phoneVerified = false;
    std::optional<QString> avatar;
    std::optional<qint64> joinTime;
    UserPermissionsModel permissions;

    /// Throws `JsonError`.
    static UserModel fromJson(const Json& user);
    Json toJson() const;
    UserEntity toEntity() const;

    bool operator==(const UserModel&) const = default;
};

} // namespace vantrel::auth
