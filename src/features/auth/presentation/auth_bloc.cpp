/*
 * Turns sign-in, refresh and sign-out events into session states. handle() passes an event to the
 * on() overload for its type, which calls the use cases and publishes the outcome. signIn() and
 * signOut() are the two ends of a session: one starts the repeating check and refresh, the other
 * stops the timers and tells the event bus. The check and refresh handlers compare the access
 * token after their await, so an answer meant for an earlier session is dropped.
 */
#include "features/auth/presentation/auth_bloc.h"

#include "core/events/app_event_bus.h"
#include "core/network/error_mapper.h"
#include "runtime/best_effort.h"

#include <array>

namespace vantrel::auth {
namespace {

constexpr Duration checkInterval = 30min;
constexpr Duration refreshInterval = 5min;
// Shortest gap between two refreshes set off by the same kind of refusal.
constexpr Duration refusalRefreshPause = 60s;
/// The server takes a while to show an installed app as usable.
constexpr std::array installSettleDelays{3s, 10s, 20s, 30s, 60s, 60s};

} // namespace

AuthState AuthState::authenticated(const AuthSession& session)
{
    return {
        .status = AuthStatus::authenticated,
        .user = session.user,
        .restaurant = session.restaurant,
        .accessToken = session.accessToken,
        .logoBytes = session.logoBytes,
        .apps = session.apps,
    };
}

// Fields not named here stay empty, so no user, token or app list is carried over from the last
// session.
AuthState AuthState::unauthenticated(std::optional<QString> error)
{
    return {.status = AuthStatus::unauthenticated, .error = std::move(error)};
}

AuthBloc::AuthBloc(CheckAuthUseCase& checkAuth, LoadSavedSessionUseCase& loadSavedSession, LoginUseCase& login,
                   LogoutUseCase& logout, RefreshUserUseCase& refreshUser, ResendOtpUseCase& resendOtp,
                   VerifyOtpUseCase& verifyOtp, AppEventBus& bus, AuthRepository& repository)
    : checkAuth_(checkAuth),
      loadSavedSession_(loadSavedSession),
      login_(login),
      logout_(logout),
      refreshUser_(refreshUser),
      resendOtp_(resendOtp),
      verifyOtp_(verifyOtp),
      bus_(bus),
      sessionExpired_(repository.sessionExpired().listen([this] { add(AuthSessionExpired{}); }))
{}

// Empties the shared list that publish() fills, which would otherwise outlast the bloc.
AuthBloc::~AuthBloc()
{
    DeliveryApps::setListed({});
}

void AuthBloc::handle(AuthEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<> AuthBloc::on(AuthAppStarted)
{
    const SavedSessionResult saved = co_await loadSavedSession_.call();
    // A saved session is shown at once and checked afterwards. signIn() must come first, because
    // the check handler returns when nobody is signed in.
    if (saved.session) {
        signIn(*saved.session);
        add(AuthCheckRequested{});
        co_return;
    }
    std::optional<AuthSession> session;
    // A failed check yields an empty result, so the start ends signed out instead of throwing.
    if (saved.hasToken)
        session = co_await bestEffort(checkAuth_.call());
    if (session)
        signIn(*session);
    else
        publish(AuthState::unauthenticated());
}

Task<> AuthBloc::on(AuthLoginRequested event)
{
    publishStatus(AuthStatus::loading);
    try {
        const LoginResult result = co_await login_.call(event.email, event.password);
        if (const auto* success = std::get_if<LoginSuccess>(&result)) {
            signIn(success->session);
            add(AuthUserRefreshRequested{}); // A sign-in reply lists no apps.
        } else {
            // The password step passed but there is no session yet, so signIn() is not called and
            // no timer starts.
            emitWith([&](AuthState& next) {
                next.status = AuthStatus::needsOtp;
                next.activateToken = std::get<LoginNeedsOtp>(result).activateToken;
            });
        }
    } catch (const std::exception& error) {
        publishStatus(AuthStatus::unauthenticated, ErrorMapper::friendly(error));
    }
}

Task<> AuthBloc::on(AuthOtpVerifyRequested event)
{
    publishStatus(AuthStatus::loading);
    try {
        if (co_await verifyOtp_.call(event.activateToken, event.otp))
            signIn(co_await sessionAfterOtp());
        else
            publishStatus(AuthStatus::needsOtp);
    } catch (const UnauthorizedException& error) {
        // Replaces the whole state and so drops the activate token, which sends the user back to
        // the start. The handler below changes only status and error, so the token stays for
        // another code.
        publish(AuthState::unauthenticated(ErrorMapper::friendly(error)));
    } catch (const std::exception& error) {
        publishStatus(AuthStatus::needsOtp, ErrorMapper::friendly(error));
    }
}

/// A code that leads to an unreadable user is a failed sign-in, and must not leave its token behind.
Task<AuthSession> AuthBloc::sessionAfterOtp()
{
    try {
        co_return co_await checkAuth_.call();
    } catch (const JsonError&) {
        // Spawned, because co_await is not allowed inside a handler and the rethrow should not
        // wait for the logout.
        spawn(bestEffort(logout_.call()));
        throw;
    }
}

Task<> AuthBloc::on(AuthOtpResendRequested event)
{
    co_await bestEffort(resendOtp_.call(event.activateToken));
}

Task<> AuthBloc::on(AuthCheckRequested)
{
    if (!state().isAuthenticated())
        co_return;
    // Kept from before the await, since a sign-out or a new sign-in can happen while the request
    // is under way.
    const auto token = state().accessToken;
    try {
        const AuthSession session = co_await checkAuth_.call();
        if (stillSession(token))
            publish(AuthState::authenticated(session));
    } catch (const UnauthorizedException&) {
        // Only an unauthorized answer ends the session; other failures, such as a lost connection,
        // leave it as it is.
        if (stillSession(token))
            signOut();
    } catch (const std::exception& error) {
        debugPrint(QString{"The session was not checked: "} + error.what());
    }
}

Task<> AuthBloc::on(AuthUserRefreshRequested)
{
    if (!state().isAuthenticated())
        co_return;
    const auto token = state().accessToken;
    const int number = ++refreshSeq_;
    const auto refresh = co_await bestEffort(refreshUser_.call());
    // Example: refreshes 1 and 2 are under way and 2 answers first, setting refreshApplied_ to 2.
    // When 1 arrives, 1 < 2 drops it. Had 2 failed, refreshApplied_ would still be 0 and 1 would
    // be used.
    if (!refresh || !stillSession(token) || number < refreshApplied_)
        co_return;
    refreshApplied_ = number;

    // Starts from the state as it is after the await, so changes made in the meantime are kept.
    AuthState next = state();
    next.user = refresh->user;
    // A missing list means no news and not an empty list, so the known apps stay.
    if (refresh->apps)
        next.apps = refresh->apps;
    if (refresh->deliveryApps && next.restaurant)
        next.restaurant = next.restaurant->withDeliveryApps(*refresh->deliveryApps);
    publish(std::move(next));
}

void AuthBloc::on(AuthPermissionRefused)
{
    // Each kind of refusal has its own mark, so a missing module does not hold back a refresh for
    // a refused permission.
    refreshOnceAMinute(lastPermissionRefresh_);
}

void AuthBloc::on(AuthModuleMissing)
{
    refreshOnceAMinute(lastModuleRefresh_);
}

void AuthBloc::on(AuthAppInstalled event)
{
    if (state().isAuthenticated())
        settleInstall(event.appName, 0);
}

Task<> AuthBloc::on(AuthLogoutRequested)
{
    // Stopped before the await, so the timers queue no check or refresh while the logout runs.
    // Clearing the marks lets the first refusal of the next session refresh at once.
    cancelRefreshTimers();
    lastPermissionRefresh_.reset();
    lastModuleRefresh_.reset();
    // A failed logout call is swallowed, so the session on this device ends anyway.
    co_await bestEffort(logout_.call());
    signOut();
}

void AuthBloc::on(AuthSessionExpired)
{
    // After the first sign-out the status has changed, so a repeated expiry does not announce it
    // again.
    if (state().isAuthenticated())
        signOut();
}

void AuthBloc::on(AuthErrorCleared)
{
    // The error argument defaults to empty, so repeating the current status clears the sentence.
    publishStatus(state().status);
}

void AuthBloc::publish(AuthState next)
{
    // Set before the state goes out, so that whoever reacts to the new state finds the matching
    // list. Without a restaurant the list is emptied.
    DeliveryApps::setListed(next.restaurant ? next.restaurant->deliveryApps : QList<DeliveryApp>{});
    emit(std::move(next));
}

void AuthBloc::publishStatus(AuthStatus status, std::optional<QString> error)
{
    // Leaves the restaurant alone, so the delivery list needs no update here.
    emitWith([&](AuthState& next) {
        next.status = status;
        next.error = std::move(error);
    });
}

bool AuthBloc::stillSession(const std::optional<QString>& token) const
{
    return state().isAuthenticated() && state().accessToken == token;
}

void AuthBloc::signIn(const AuthSession& session)
{
    publish(AuthState::authenticated(session));
    // Ends the timers of an earlier session, including the install timer, which is not started
    // again here.
    cancelRefreshTimers();
    checkTimer_.repeat(checkInterval, [this] { add(AuthCheckRequested{}); });
    refreshTimer_.repeat(refreshInterval, [this] { add(AuthUserRefreshRequested{}); });
}

void AuthBloc::signOut()
{
    cancelRefreshTimers();
    // Sent while state() still holds the old session; the signed-out state follows.
    bus_.emit(UserSignedOut{});
    publish(AuthState::unauthenticated());
}

void AuthBloc::cancelRefreshTimers()
{
    checkTimer_.stop();
    refreshTimer_.stop();
    installTimer_.stop();
}

void AuthBloc::refreshOnceAMinute(std::optional<Duration>& lastRefresh)
{
    // With a refresh at 100 s, a refusal at 130 s is skipped (30 < 60) and one at 160 s refreshes
    // again.
    if (!state().isAuthenticated() || (lastRefresh && monotonicNow() - *lastRefresh < refusalRefreshPause))
        return;
    lastRefresh = monotonicNow();
    add(AuthUserRefreshRequested{});
}

/// Refreshes now, and again after this step's delay for as long as the app is not usable.
void AuthBloc::settleInstall(const QString& appName, std::size_t step)
{
    add(AuthUserRefreshRequested{});
    // Steps 0 to 5 each start a timer and step 6 only refreshes, which makes seven refreshes at
    // most. The last comes about 183 s after the first (3 + 10 + 20 + 30 + 60 + 60).
    if (step >= installSettleDelays.size())
        return;
    installTimer_.start(installSettleDelays[step], [this, appName, step] {
        // The chain ends early once the app is usable, the user has signed out or the state holds
        // no app list.
        if (state().isAuthenticated() && state().apps && !state().apps->isUsable(appName))
            settleInstall(appName, step + 1);
    });
}

} // namespace vantrel::auth
