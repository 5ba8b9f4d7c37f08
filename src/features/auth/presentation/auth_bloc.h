/*
 * Declares the session state, the events that act on it and the bloc that joins them. An event is
 * a small struct listed in the AuthEvent variant with an on() overload of its own, so a new event
 * needs all three. The bloc holds its use cases and the event bus by reference, so they must
 * outlive it. Timers, marks and counters for the refreshes are kept in the bloc and not in the
 * state.
 */
#pragma once

#include "features/auth/domain/use_cases.h"
#include "runtime/bloc.h"
#include "runtime/clock.h"

namespace vantrel {
// A forward declaration is enough, since the bloc holds only a reference.
class AppEventBus;
}

namespace vantrel::auth {

// `needsOtp` lies between an accepted password and a session, and isAuthenticated() is false for
// it.
enum class AuthStatus { initial, loading, authenticated, unauthenticated, needsOtp };

struct AuthState {
    AuthStatus status = AuthStatus::initial;
    std::optional<UserEntity> user;
    std::optional<RestaurantEntity> restaurant;
    /// Also tells one session from the next.
    std::optional<QString> accessToken;
    std::optional<QByteArray> logoBytes;
    /// The sentence for the last failed sign-in step.
    std::optional<QString> error;
    /// Of the sign-in that waits for its one-time code.
    std::optional<QString> activateToken;
    // Empty means that the apps are not known yet, as right after a sign-in, which differs from a
    // known list without apps.
    std::optional<RestaurantApps> apps;

    static AuthState authenticated(const AuthSession& session);
    static AuthState unauthenticated(std::optional<QString> error = {});

    // The status alone decides; the token and user are not looked at.
    bool isAuthenticated() const { return status == AuthStatus::authenticated; }
    /// For `Roles`.
    std::optional<QString> role() const { return user ? std::optional{user->role} : std::nullopt; }

    // Compares all members, the logo's bytes included, and takes in new fields by itself.
    bool operator==(const AuthState&) const = default;
};

struct AuthAppStarted {};
struct AuthLoginRequested {
    QString email;
    QString password;
};
struct AuthOtpVerifyRequested {
    QString activateToken;
    QString otp;
};
struct AuthOtpResendRequested {
    QString activateToken;
};
// Checks the session with the server and can end it, whereas AuthUserRefreshRequested only updates
// its data.
struct AuthCheckRequested {};
struct AuthUserRefreshRequested {};
/// The server answered a write with 403.
struct AuthPermissionRefused {};
// Leads to a refresh at most once a minute, counted apart from AuthPermissionRefused.
struct AuthModuleMissing {};
/// After every install attempt, successful or not.
struct AuthAppInstalled {
    QString appName;
};
struct AuthLogoutRequested {};
// Ends the session without the logout call that AuthLogoutRequested makes.
struct AuthSessionExpired {};
struct AuthErrorCleared {};

using AuthEvent = std::variant<AuthAppStarted, AuthLoginRequested, AuthOtpVerifyRequested, AuthOtpResendRequested,
                               AuthCheckRequested, AuthUserRefreshRequested, AuthPermissionRefused, AuthModuleMissing,
                               AuthAppInstalled, AuthLogoutRequested, AuthSessionExpired, AuthErrorCleared>;

/// Holds the signed-in session, keeps it fresh, and announces each sign-out on the event bus.
class AuthBloc : public Bloc<AuthEvent, AuthState> {
public:
    AuthBloc(CheckAuthUseCase& checkAuth, LoadSavedSessionUseCase& loadSavedSession, LoginUseCase& login,
             LogoutUseCase& logout, RefreshUserUseCase& refreshUser, ResendOtpUseCase& resendOtp,
             VerifyOtpUseCase& verifyOtp, AppEventBus& bus, AuthRepository& repository);
    ~AuthBloc() override;

private:
    void handle(AuthEvent event) override;
    // An overload that returns Task<> can suspend, so state() may have changed after its co_await.
    Task<> on(AuthAppStarted);
    Task<> on(AuthLoginRequested event);
    Task<> on(AuthOtpVerifyRequested event);
    Task<> on(AuthOtpResendRequested event);
    Task<> on(AuthCheckRequested);
    Task<> on(AuthUserRefreshRequested);
    void on(AuthPermissionRefused);
    void on(AuthModuleMissing);
    void on(AuthAppInstalled event);
    Task<> on(AuthLogoutRequested);
    void on(AuthSessionExpired);
    void on(AuthErrorCleared);

    // Needed in place of a bare emit whenever the restaurant may change, because it also updates
    // the shared delivery list.
    void publish(AuthState next);
    void publishStatus(AuthStatus status, std::optional<QString> error = {});
    // Meant for use after a co_await, with the token that was read before it.
    bool stillSession(const std::optional<QString>& token) const;
    Task<AuthSession> sessionAfterOtp();
    void signIn(const AuthSession& session);
    void signOut();
    void cancelRefreshTimers();
    void refreshOnceAMinute(std::optional<Duration>& lastRefresh);
    void settleInstall(const QString& appName, std::size_t step);

    CheckAuthUseCase& checkAuth_;
    LoadSavedSessionUseCase& loadSavedSession_;
    LoginUseCase& login_;
    LogoutUseCase& logout_;
    RefreshUserUseCase& refreshUser_;
    ResendOtpUseCase& resendOtp_;
    VerifyOtpUseCase& verifyOtp_;
    AppEventBus& bus_;
    // Its callback uses `this`, so the subscription is held as a member and ends with the bloc.
    Subscription sessionExpired_;

    Timer checkTimer_;
    Timer refreshTimer_;
    // Started anew for each step of settleInstall(), while the two timers above repeat from
    // signIn() on.
    Timer installTimer_;
    // Monotonic time of the last refresh after such a refusal; while empty, the next refusal
    // refreshes at once.
    std::optional<Duration> lastPermissionRefresh_;
    std::optional<Duration> lastModuleRefresh_;
    /// Refreshes are numbered, so that a slow one never overwrites one that started later.
    int refreshSeq_ = 0;
    // Number of the newest refresh whose answer was used; it never exceeds refreshSeq_.
    int refreshApplied_ = 0;
};

} // namespace vantrel::auth
