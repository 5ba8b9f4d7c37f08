/*
 * Declares the repository that joins the auth calls to the server with the store on the device.
 * The public methods start the work, and the private ones are steps that take the session number
 * their caller noted, so that one operation is checked against one number from start to end. The
 * steps are coroutines with parameters taken by value, which keeps replies and tokens alive across
 * their waits.
 */
#pragma once

#include "features/auth/data/auth_local_data_source.h"
#include "features/auth/data/auth_remote_data_source.h"
#include "features/auth/domain/auth_repository.h"

namespace vantrel::auth {

class AuthRepositoryImpl : public AuthRepository {
public:
    // Keeps references only, so all three objects must outlive the repository and its running
    // tasks.
    AuthRepositoryImpl(AuthRemoteDataSource& remote, AuthLocalDataSource& local, ApiClient& api);

    Task<LoginResult> login(QString email, QString password) override;
    Task<bool> verifyOtp(QString activateToken, QString otp) override;
    Task<> resendOtp(QString activateToken) override;
    Task<AuthSession> checkAuth() override;
    Task<UserRefresh> refreshUser() override;
    Task<std::optional<QString>> refreshTokenForRetry() override;
    Task<> logout() override;
    Task<SavedSessionResult> loadSavedSession() override;
    Task<QList<AppListing>> fetchApps(QString locale) override;
    Task<std::optional<QString>> installApp(QString name, QString locale) override;
    Task<std::optional<QString>> uninstallApp(QString name, QString locale) override;
    const Stream<>& sessionExpired() const override { return sessionExpired_; }

private:
    // The two parts are independent: bytes can come from the device when the server gave no
    // address, and an address can stand without bytes when the download failed.
    struct Logo {
        std::optional<QByteArray> bytes;
        std::optional<QString> url;
    };

    struct Enriched {
        UserModel user;
        RestaurantModel restaurant;
        std::optional<QByteArray> logoBytes;
    };

    int beginSession(const QString& token);
    void ensureCurrent(int seq) const;
    void abandonSignIn(int seq);
    Task<> saveSignInToken(QString token, int seq);
    Task<AuthSession> handleAuthResponse(Json reply);
    Task<AuthSession> readSession(int seq);
    Task<> adoptToken(Json reply, int seq);

    Task<Enriched> enrich(Json reply, QString token, int seq);
    Task<std::optional<QString>> fetchTaxNumber(RestaurantModel restaurant);
    Task<Logo> fetchLogo(int seq);
    Task<std::optional<RestaurantApps>> appsFrom(Json reply, int seq);
    Task<std::optional<QList<DeliveryApp>>> deliveryAppsFrom(Json reply, int seq);

    AuthRemoteDataSource& remote_;
    AuthLocalDataSource& local_;
    ApiClient& api_;
    /// Moves at each sign-in and sign-out. An operation notes it, and writes nothing once it has moved.
    int sessionSeq_ = 0;
    // Emitted by refreshTokenForRetry alone. A 401 in checkAuth also signs out, but is reported by
    // its exception.
    Stream<> sessionExpired_;
};

} // namespace vantrel::auth
