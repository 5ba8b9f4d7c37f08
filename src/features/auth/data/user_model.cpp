/*
 * Reads the user and the custom permissions from the server's JSON, writes them back in the same
 * shape for the cache, and turns them into the entity used elsewhere. The user's own required
 * fields throw when they are missing, whereas permissions are read leniently: bad rule names and
 * routes are dropped one by one. Rules stay in ordered lists in the model, which can be written
 * out again, and become sets only in the entity.
 */
#include "features/auth/data/user_model.h"

namespace vantrel::auth {
namespace {

// Skips whatever is not a non-empty string: ["read", 3, ""] gives just "read". Repeated names are
// kept here and merge later in setOf.
QStringList ruleNames(const Json& value)
{
    QStringList names;
    for (const Json& element : json::elements(value)) {
        if (const auto name = json::as<QString>(element); name && !name->isEmpty())
            names.append(*name);
    }
    return names;
}

// Sorts a map of rule to verdict into the three lists. {"a": true, "b": false, "c": "limited",
// "d": "x"} allows a, disallows b, limits c and ignores d, since an unknown verdict grants nothing
// and denies nothing.
void sortAppliedRules(const Json& applied, PermissionRouteModel& route)
{
    // Without this check an array would be walked with its indexes as keys, and [true] would allow
    // a rule named "0".
    if (!applied.is_object())
        return;
    for (const auto& [key, value] : applied.items()) {
        const QString rule = QString::fromStdString(key);
        if (rule.isEmpty())
            continue;
        if (const auto allowed = json::as<bool>(value))
            (*allowed ? route.allowedRules : route.disallowedRules).append(rule);
        else if (json::as<QString>(value) == "limited")
            route.limitedRules.append(rule);
    }
}

QSet<QString> setOf(const QStringList& names)
{
    return {names.begin(), names.end()};
}

} // namespace

std::optional<PermissionRouteModel> PermissionRouteModel::fromJson(const Json& entry)
{
    PermissionRouteModel model{
        .route = json::as<QString>(json::at(entry, "route")).value_or(QString{}),
        .allowedRules = ruleNames(json::at(entry, "allowedRules")),
        .limitedRules = ruleNames(json::at(entry, "limitedRules")),
        .disallowedRules = ruleNames(json::at(entry, "disallowedRules")),
    };
    if (model.route.isEmpty())
        return std::nullopt;
    // The older form is read only when all three lists came out empty. A single name in any of
    // them makes the lists win, and the two forms are never mixed.
    if (model.allowedRules.isEmpty() && model.limitedRules.isEmpty() && model.disallowedRules.isEmpty())
        sortAppliedRules(json::at(entry, "appliedRules"), model);
    return model;
}

Json PermissionRouteModel::toJson() const
{
    return {
        {"route", route},
        {"allowedRules", allowedRules},
        {"limitedRules", limitedRules},
        {"disallowedRules", disallowedRules},
    };
}

UserPermissionsModel UserPermissionsModel::fromUserJson(const Json& user)
{
    const Json& entries = json::at(user, "customPermissionsRoutes");
    QList<PermissionRouteModel> routes;
    for (const Json& entry : json::elements(entries)) {
        if (const auto route = PermissionRouteModel::fromJson(entry))
            routes.append(*route);
    }
    // An empty list takes rights away, so only one that the server really sent empty may count.
    const bool readable = entries.is_array() && (entries.empty() || !routes.isEmpty());
    // With the flag true, [] counts as custom permissions with no routes. A list whose entries are
    // all unreadable does not count, and the flag falls to false. One readable entry among bad
    // ones is enough, and just the good routes are kept.
    return {readable && json::as<bool>(json::at(user, "hasCustomPermissions")) == true, routes};
}

Json UserPermissionsModel::toUserJson() const
{
    return {
        {"hasCustomPermissions", hasCustomPermissions},
        {"customPermissionsRoutes", json::listOf(customPermissionsRoutes, &PermissionRouteModel::toJson)},
    };
}

// The flag is copied next to the routes, so an entity with the flag and no routes stays distinct
// from one without custom permissions.
UserPermissions UserPermissionsModel::toEntity() const
{
    UserPermissions entity{.hasCustomPermissions = hasCustomPermissions};
    for (const PermissionRouteModel& model : customPermissionsRoutes) {
        entity.routes.append(
            {model.route, setOf(model.allowedRules), setOf(model.limitedRules), setOf(model.disallowedRules)});
    }
    return entity;
}

// Throws when id, role, username or email is missing. Unreadable permissions do not stop the read;
// they only leave the user without custom ones.
UserModel UserModel::fromJson(const Json& user)
{
    return {
        .id = json::required<QString>(user, "id"),
        .role = json::required<QString>(user, "role"),
        .username = json::required<QString>(user, "username"),
        .email = json::required<QString>(user, "email"),
        .phone = json::optional<QString>(user, "phone"),
        .accountVerified = json::valueOr<bool>(user, "accountVerified"),
        .emailVerified = json::valueOr<bool>(user, "emailVerified"),
        .phoneVerified = json::valueOr<bool>(user, "phoneVerified"),
        .avatar = json::optional<QString>(user, "avatar"),
        .joinTime = json::optional<qint64>(user, "joinTime"),
        .permissions = UserPermissionsModel::fromUserJson(user),
    };
}

Json UserModel::toJson() const
{
    Json user{
        {"id", id},
        {"role", role},
        {"username", username},
        {"email", email},
        {"phone", phone},
        {"accountVerified", accountVerified},
        {"emailVerified", emailVerified},
        {"phoneVerified", phoneVerified},
        {"avatar", avatar},
        {"joinTime", joinTime},
    };
    // Merges the permission keys into the user's top level, where fromUserJson looks for them.
    // Nested under a key of their own, they would be lost when the cache is read.
    user.update(permissions.toUserJson());
    return user;
}

// Verification flags, avatar and join time stay in the model and do not reach the entity.
UserEntity UserModel::toEntity() const
{
    return {id, role, username, email, phone, permissions.toEntity()};
}

} // namespace vantrel::auth
