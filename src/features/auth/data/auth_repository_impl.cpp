/*
 * Signs in, restores, refreshes and ends the session, keeping the token on the ApiClient, the
 * store on the device and sessionSeq_ in step. Session operations note the counter before they
 * wait and compare it afterwards, so that a late reply cannot write over a newer session. A
 * sign-in sets the client's token, completes the reply with logo and tax number, and then stores
 * the token and the account. Later reads adopt a token from the reply before they use the rest of
 * it.
 */
#include "features/auth/data/auth_repository_impl.h"

#include "core/network/api_client.h"
#include "core/network/fcm_client.h"
#include "features/auth/data/apps_models.h"
#include "runtime/best_effort.h"

namespace vantrel::auth {
namespace {

std::optional<bool> successOf(const Json& reply)
{
    return json::as<bool>(json::at(reply, "success"));
}

std::optional<QString> unlessEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

// Only an explicit false refuses: a reply without "success" passes, because an empty optional does
// not equal false. The status is 200 since the refusal came inside an ordinary reply, not as an
// HTTP failure.
void throwIfRefused(const Json& reply)
{
    if (successOf(reply) == false)
        throw ApiException(json::as<QString>(json::at(reply, "error")).value_or(QString{}), 200);
}

// Stricter than throwIfRefused: a missing "success" counts as a refusal here. The message is
// trimmed first, so " Done " gives "Done" and a message of blanks gives none, on both the returned
// and the thrown path.
std::optional<QString> confirmedMessage(const Json& reply)
{
    const auto message = unlessEmpty(json::as<QString>(json::at(reply, "message")).value_or(QString{}).trimmed());
    if (successOf(reply) != true)
        throw AppInstallRefused(message);
    return message;
}

UserModel userOf(const Json& reply)
{
    return UserModel::fromJson(json::expectObject(json::at(reply, "userData"), "userData"));
}

Task<> registerForPush(QString token)
{
    co_await FcmClient::requestPermission();
    co_await FcmClient::registerToken(token);
}

} // namespace

AuthRepositoryImpl::AuthRepositoryImpl(AuthRemoteDataSource& remote, AuthLocalDataSource& local, ApiClient& api)
    : remote_(remote), local_(local), api_(api)
{}

// Moving the counter makes every operation that noted the earlier number stale. The caller keeps
// the returned number, 1 for the first sign-in of a run, and passes it on to each later step.
int AuthRepositoryImpl::beginSession(const QString& token)
{
    api_.authToken = token;
    return ++sessionSeq_;
}

void AuthRepositoryImpl::ensureCurrent(int seq) const
{
    if (seq != sessionSeq_)
        throw SessionChangedException{};
}

// Takes back a failed sign-in, but only while it is still the latest; otherwise the client's token
// belongs to a newer session. It is called from catch blocks, where co_await is not allowed, so
// removing the stored token is spawned and not awaited.
void AuthRepositoryImpl::abandonSignIn(int seq)
{
    if (seq != sessionSeq_)
        return;
    api_.clearToken();
    spawn(bestEffort(local_.clearToken()));
}

// The earlier account goes first, so that no start of the program can pair it with the new token.
Task<> AuthRepositoryImpl::saveSignInToken(QString token, int seq)
{
    // A sign-out or another sign-in can run during each wait, hence a check on both sides of it.
    // Without the middle one, a token could be saved after a logout had already cleared the store.
    ensureCurrent(seq);
    co_await local_.forgetAccount();
    ensureCurrent(seq);
    co_await local_.saveToken(token);
    ensureCurrent(seq);
}

Task<LoginResult> AuthRepositoryImpl::login(QString email, QString password)
{
    const Json reply = co_await remote_.login(email, password);
    throwIfRefused(reply);
    // An activation token means that nobody is signed in yet, so this returns before beginSession
    // and leaves token, counter and store as they were.
    if (const auto activateToken = json::optional<QString>(reply, "activateToken"))
        co_return LoginNeedsOtp{*activateToken};
    co_return LoginSuccess{co_await handleAuthResponse(reply)};
}

Task<AuthSession> AuthRepositoryImpl::handleAuthResponse(Json reply)
{
    const auto token = json::required<QString>(reply, "accessToken");
    const int seq = beginSession(token);
    try {
        // Completing the reply comes before saving: unreadable user or restaurant data then throws
        // while the earlier account is still stored, and fetchTaxNumber can still look at the
        // cached restaurant.
        const Enriched read = co_await enrich(reply, token, seq);
        co_await saveSignInToken(token, seq);
        co_await local_.cacheAuth(read.user, read.restaurant);
        co_return AuthSession{read.user.toEntity(), read.restaurant.toEntity(), token, read.logoBytes};
    } catch (const std::exception&) {
        abandonSignIn(seq);
        throw;
    }
}

Task<bool> AuthRepositoryImpl::verifyOtp(QString activateToken, QString otp)
{
    const Json reply = co_await remote_.verifyOtp(activateToken, otp);
    throwIfRefused(reply);
    const auto token = json::as<QString>(json::at(reply, "accessToken"));
    // Without a token no session begins, and nothing is changed or stored.
    if (!token)
        co_return false;
    const int seq = beginSession(*token);
    try {
        co_await saveSignInToken(*token, seq);
    } catch (const std::exception&) {
        abandonSignIn(seq);
        throw;
    }
    co_return true;
}

Task<> AuthRepositoryImpl::resendOtp(QString activateToken)
{
    co_await remote_.resendOtp(activateToken);
}

Task<AuthSession> AuthRepositoryImpl::checkAuth()
{
    const int seq = sessionSeq_;
    // The exception is kept for later because a catch block cannot co_await the logout.
    std::exception_ptr refusal;
    try {
        co_return co_await readSession(seq);
    } catch (const UnauthorizedException&) {
        refusal = std::current_exception();
    }
    // A 401 that answers an older session must not sign out the newer one. A failing logout is
    // swallowed, so the caller still gets the original 401.
    if (seq == sessionSeq_)
        co_await bestEffort(logout());
    std::rethrow_exception(refusal);
}

Task<AuthSession> AuthRepositoryImpl::readSession(int seq)
{
    const Json reply = co_await remote_.checkAuth();
    co_await adoptToken(reply, seq);
    // The reply need not bring a token. One set earlier, by a sign-in or by loadSavedSession,
    // serves as well.
    if (!api_.authToken)
        throw Error("The session has no access token");
    const QString token = *api_.authToken;

    const Enriched read = co_await enrich(reply, token, seq);
    const auto apps = co_await appsFrom(reply, seq);
    // appsFrom checks the session only before its own waits, so it is checked again before the
    // account is written.
    ensureCurrent(seq);
    co_await local_.cacheAuth(read.user, read.restaurant);
    ensureCurrent(seq);
    co_return AuthSession{read.user.toEntity(), read.restaurant.toEntity(), token, read.logoBytes, apps};
}

Task<> AuthRepositoryImpl::adoptToken(Json reply, int seq)
{
    // This check must come before the assignment, or a late reply would put a token back on the
    // client after a sign-out. A reply without "accessToken" leaves the present token in place.
    ensureCurrent(seq);
    if (const auto token = json::optional<QString>(reply, "accessToken")) {
        api_.authToken = token;
        co_await local_.saveToken(*token);
        ensureCurrent(seq);
    }
}

Task<UserRefresh> AuthRepositoryImpl::refreshUser()
{
    const int seq = sessionSeq_;
    const Json reply = co_await remote_.checkAuth();
    co_await adoptToken(reply, seq);

    const UserModel user = userOf(reply);
    const auto apps = co_await appsFrom(reply, seq);
    const auto deliveryApps = co_await deliveryAppsFrom(reply, seq);
    ensureCurrent(seq);
    // Only the user is passed, as this read builds no full restaurant. Any delivery apps were
    // already merged into the cached one by deliveryAppsFrom.
    co_await local_.cacheAuth(user, std::nullopt);
    ensureCurrent(seq);
    co_return UserRefresh{user.toEntity(), apps, deliveryApps};
}

Task<std::optional<QString>> AuthRepositoryImpl::refreshTokenForRetry()
{
    const int seq = sessionSeq_;
    // Noted in a flag because the logout has to be awaited outside the catch block. Only a 401
    // sets it: after another failure, such as a lost connection, the session stays and the caller
    // merely gets no token.
    bool refused = false;
    try {
        const Json reply = co_await remote_.refreshToken();
        co_await adoptToken(reply, seq);
        co_return json::optional<QString>(reply, "accessToken");
    } catch (const UnauthorizedException&) {
        refused = true;
    } catch (const std::exception& error) {
        debugPrint(QString{"The token was not refreshed: "} + error.what());
    }
    // The comparison must precede the logout, which moves the counter itself. The signal comes
    // last, so listeners find the session already cleared.
    if (refused && seq == sessionSeq_) {
        co_await bestEffort(logout());
        sessionExpired_.emit();
    }
    co_return std::nullopt;
}

Task<> AuthRepositoryImpl::logout()
{
    // The counter moves first, so that operations still waiting fail at their next check and do
    // not write the old session back.
    ++sessionSeq_;
    // Unregistering from push needs the token, so it is started before the token is cleared.
    // Nothing waits for it, and a slow server does not hold up the sign-out.
    if (api_.authToken)
        spawn(FcmClient::unregister(*api_.authToken));
    api_.clearToken();

    // The cache and the logo go even when clearing the token fails.
    Task<> clearingToken = local_.clearToken();
    co_await local_.clearAuthCache();
    co_await local_.deleteLogo();
    co_await clearingToken;
}

Task<SavedSessionResult> AuthRepositoryImpl::loadSavedSession()
{
    const auto token = co_await local_.getSavedToken();
    if (!token)
        co_return {};
    // Set before the cache is read, so the client has its token even when the cached account
    // proves incomplete and checkAuth has to fetch it.
    api_.authToken = token;

    // All asked at once: the start waits for the session, and each read in turn waited for a turn of the UI thread.
    Task<std::optional<UserModel>> readingUser = local_.getCachedUser();
    Task<std::optional<RestaurantModel>> readingRestaurant = local_.getCachedRestaurant();
    Task<std::optional<QByteArray>> readingLogo = local_.loadLogoBytes();
    Task<std::optional<RestaurantApps>> readingApps = local_.getCachedApps();
    const auto user = co_await readingUser;
    const auto restaurant = co_await readingRestaurant;
    const auto logoBytes = co_await readingLogo;
    const auto apps = co_await readingApps;
    // User and restaurant are both needed for a session. A missing logo or missing apps are simply
    // passed on as absent.
    if (!user || !restaurant)
        co_return {.hasToken = true};
    co_return {true, AuthSession{user->toEntity(), restaurant->toEntity(), *token, logoBytes, apps}};
}

/// Reads the reply's user and restaurant, then completes them with the logo and the tax number, side by side.
Task<AuthRepositoryImpl::Enriched> AuthRepositoryImpl::enrich(Json reply, QString token, int seq)
{
    const UserModel user = userOf(reply);
    const Json& restaurantData = json::expectObject(json::at(reply, "restaurantData"), "restaurantData");
    const RestaurantModel restaurant = RestaurantModel::fromJson(restaurantData);

    // Started only after the user and the restaurant were read, so a malformed reply throws before
    // any side work begins. Push registration is best effort and cannot fail the sign-in.
    Task<bool> push = bestEffort(registerForPush(token));
    Task<Logo> fetchingLogo = fetchLogo(seq);
    std::optional<QString> taxNumber;
    // The test is for the key, not the value: "taxNumber": null is an answer, and no request
    // follows. Only a reply that leaves the key out leads to the extra call.
    if (!restaurantData.contains("taxNumber"))
        taxNumber = co_await fetchTaxNumber(restaurant);
    const Logo logo = co_await fetchingLogo;
    co_await push;
    co_return {user, restaurant.copyWith({.logo = logo.url, .taxNumber = taxNumber}), logo.bytes};
}

Task<std::optional<QString>> AuthRepositoryImpl::fetchTaxNumber(RestaurantModel restaurant)
{
    const auto reply = co_await bestEffort(remote_.fetchTaxInfo());
    // A successful answer settles the matter even when it is empty: a "tax" of "" gives no number,
    // and the cache is not asked.
    if (reply && successOf(*reply) == true)
        co_return unlessEmpty(json::textOf(json::at(*reply, "tax")));
    if (restaurant.taxNumber)
        co_return std::move(restaurant.taxNumber);
    const auto cached = co_await local_.getCachedRestaurant();
    // The cached number counts only for the same restaurant. The cache may still hold an earlier
    // account, whose tax number must not appear under this one.
    co_return cached && cached->id == restaurant.id ? cached->taxNumber : std::nullopt;
}

Task<AuthRepositoryImpl::Logo> AuthRepositoryImpl::fetchLogo(int seq)
{
    Logo logo;
    if (const auto settings = co_await bestEffort(remote_.fetchRestaurant()))
        logo.url = json::as<QString>(json::at(*settings, "logo"));
    if (logo.url)
        logo.bytes = co_await bestEffort(remote_.downloadLogo(*logo.url));

    // With no address or a failed download, the logo kept on the device is used. A downloaded one
    // is stored only while the session is current, or it would return to the device after a logout
    // had deleted it.
    if (!logo.bytes)
        logo.bytes = co_await local_.loadLogoBytes();
    else if (seq == sessionSeq_)
        co_await local_.saveLogoBytes(*logo.bytes);
    co_return logo;
}

Task<std::optional<RestaurantApps>> AuthRepositoryImpl::appsFrom(Json reply, int seq)
{
    ensureCurrent(seq);
    const auto apps = RestaurantAppsModel::fromJson(json::at(reply, "apps"));
    // Unreadable or missing apps mean that nothing was reported, so the cached ones stand in and
    // are not overwritten.
    if (!apps)
        co_return co_await local_.getCachedApps();
    co_await local_.cacheApps(apps);
    co_return apps;
}

Task<std::optional<QList<DeliveryApp>>> AuthRepositoryImpl::deliveryAppsFrom(Json reply, int seq)
{
    const Json& restaurantData = json::at(reply, "restaurantData");
    const auto apps = DeliveryApp::listFromJson(json::at(restaurantData, "deliveryApps"));
    if (!apps)
        co_return std::nullopt;
    const auto cached = co_await local_.getCachedRestaurant();
    ensureCurrent(seq);
    // Only the delivery apps are replaced in the cached restaurant, and only when the ids match; a
    // reply without an id matches nothing. The apps are returned either way.
    if (cached && cached->id == json::as<QString>(json::at(restaurantData, "id")))
        co_await local_.cacheAuth(std::nullopt, cached->copyWith({.deliveryApps = apps}));
    co_return apps;
}

Task<QList<AppListing>> AuthRepositoryImpl::fetchApps(QString locale)
{
    const Json reply = co_await remote_.fetchApps(locale);
    co_return AppListingModel::listFrom(json::at(reply, "apps"));
}

Task<std::optional<QString>> AuthRepositoryImpl::installApp(QString name, QString locale)
{
    co_return confirmedMessage(co_await remote_.installApp(name, locale));
}

Task<std::optional<QString>> AuthRepositoryImpl::uninstallApp(QString name, QString locale)
{
    co_return confirmedMessage(co_await remote_.uninstallApp(name, locale));
}

} // namespace vantrel::auth
