#pragma once

#include "core/auth/restaurant.h"
#include "core/auth/restaurant_apps.h"
#include "core/auth/user.h"

#include <QByteArray>

namespace vantrel {

/// Who is signed in, and for which restaurant.
struct AuthSession {
    UserEntity user;
    RestaurantEntity restaurant;
    QString accessToken;
    std::optional<QByteArray> logoBytes;
    /// Absent when the list is unknown.
    std::optional<RestaurantApps> apps;

    bool operator==(const AuthSession&) const = default;
};

} // namespace vantrel
