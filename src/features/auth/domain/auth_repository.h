#pragma once

#include "core/auth/auth_session.h"
#include "runtime/stream.h"
#include "runtime/task.h"

#include <variant>

namespace vantrel::auth {

struct LoginSuccess {
    AuthSession session;
};

/// The account must confirm a one-time code; the token authorises the code calls.
struct LoginNeedsOtp {
    QString activateToken;
};

using LoginResult = std::variant<LoginSuccess, LoginNeedsOtp>;

/// A token without a session means that the cache is incomplete.
struct SavedSessionResult {
    bool hasToken = false;
    std::optional<AuthSession> session;
};

/// What is absent was not reported and stays as it was.
struct UserRefresh {
    UserEntity user;
    std::optional<RestaurantApps> apps;
    std::optional<QList<DeliveryApp>> deliveryApps;

    bool operator==(const UserRefresh&) const = default;
};

/// A reply came after a sign-out or another sign-in, and was dropped.
class SessionChangedException : public Error {
public:
    SessionChangedException() : Error("SessionChangedException") {}
};

/// The server did not confirm an install or an uninstall.
class AppInstallRefused : public Error {
public:
    explicit AppInstallRefused(std::optional<QString> message)
        : Error("AppInstallRefused"), message_(std::move(message))
    {}

    /// The server's own sentence.
    const std::optional<QString>& message() const { return message_; }

private:
    std::optional<QString> message_;
};

/// Owns the access token and the session kept on the device. The REST client's failures pass through.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    virtual Task<LoginResult> login(QString email, QString password) = 0;
    /// True when the code brought a token; `checkAuth` then gives the session.
    virtual Task<bool> verifyOtp(QString activateToken, QString otp) = 0;
    virtual Task<> resendOtp(QString activateToken) = 0;

    /// Reads the whole session again. A 401 signs out.
    virtual Task<AuthSession> checkAuth() = 0;
    /// The lighter read: no logo, no tax number.
    virtual Task<UserRefresh> refreshUser() = 0;
    /// A fresh token for a request that met a 401. Never fails; when the server refuses, the session ends.
    virtual Task<std::optional<QString>> refreshTokenForRetry() = 0;

    virtual Task<> logout() = 0;
    virtual Task<SavedSessionResult> loadSavedSession() = 0;

    virtual Task<QList<AppListing>> fetchApps(QString locale) = 0;
    // These give the server's message, or throw `AppInstallRefused`.
    virtual Task<std::optional<QString>> installApp(QString name, QString locale) = 0;
    virtual Task<std::optional<QString>> uninstallApp(QString name, QString locale) = 0;

    /// The server refused to refresh the token, and the stored session is already cleared.
    virtual const Stream<>& sessionExpired() const = 0;
};

} // namespace vantrel::auth
