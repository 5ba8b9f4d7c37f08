#pragma once

#include "runtime/json.h"
#include "runtime/task.h"

namespace vantrel {
class ApiClient;
class RemoteImage;
} // namespace vantrel

namespace vantrel::auth {

/// The back office's sign-in, session and apps paths. Each call gives the reply as it came.
class AuthRemoteDataSource {
public:
    AuthRemoteDataSource(ApiClient& api, RemoteImage& images) : api_(api), images_(images) {}

    Task<Json> login(const QString& email, const QString& password);
    Task<Json> verifyOtp(const QString& activateToken, const QString& otp);
    Task<Json> resendOtp(const QString& activateToken);
    Task<Json> checkAuth();
    Task<Json> refreshToken();
    Task<Json> fetchRestaurant();
    Task<Json> fetchTaxInfo();
    Task<Json> fetchApps(const QString& locale);
    Task<Json> installApp(const QString& name, const QString& locale);
    Task<Json> uninstallApp(const QString& name, const QString& locale);

    /// Throws unless the address gives an image.
    Task<QByteArray> downloadLogo(QString url);

private:
    ApiClient& api_;
    RemoteImage& images_;
};

} // namespace vantrel::auth
