/*
 * Turns each sign-in, session and apps call into a single GET or POST on the shared ApiClient and
 * hands the JSON back unread, so a refusal carried inside a reply is for the caller to find. The
 * helpers build the options that several calls share: the locale query, the activation header and
 * the app name body. The logo download goes through RemoteImage instead, and is the one call here
 * that judges its own result.
 */
#include "features/auth/data/auth_remote_data_source.h"

#include "core/network/api_client.h"
#include "core/network/remote_image.h"

namespace vantrel::auth {
namespace {

constexpr auto sessionPath = "/dashboard/users/auth";

QueryParams inLanguage(const QString& locale)
{
    return {{"locale", queryComponent(locale)}};
}

// The activation token goes in the Authorization header of this one request. The call opts out of
// the auth retry, whose refresh concerns the session token and not this one.
PostOptions activation(const QString& activateToken, Json body)
{
    return {.body = std::move(body), .headers = {{"Authorization", activateToken}}, .skipAuthRetry = true};
}

PostOptions appChange(const QString& name, const QString& locale)
{
    return {.body = {{"appName", name}}, .queryParams = inLanguage(locale)};
}

} // namespace

Task<Json> AuthRemoteDataSource::login(const QString& email, const QString& password)
{
    return api_.post("/dashboard/users/login", {.body = {{"email", email}, {"password", password}}});
}

Task<Json> AuthRemoteDataSource::verifyOtp(const QString& activateToken, const QString& otp)
{
    return api_.post("/dashboard/users/activate", activation(activateToken, {{"otp", otp}}));
}

Task<Json> AuthRemoteDataSource::resendOtp(const QString& activateToken)
{
    return api_.post("/dashboard/users/activate/resend", activation(activateToken, nullptr));
}

Task<Json> AuthRemoteDataSource::checkAuth()
{
    return api_.get(sessionPath, {.conditional = true});
}

Task<Json> AuthRemoteDataSource::refreshToken()
{
    // The path is that of checkAuth, but this call is what the token refresher itself runs, so a
    // 401 must come back as a failure and not start another refresh.
    return api_.get(sessionPath, {.skipAuthRetry = true});
}

Task<Json> AuthRemoteDataSource::fetchRestaurant()
{
    return api_.get("/dashboard/settings/restaurant");
}

Task<Json> AuthRemoteDataSource::fetchTaxInfo()
{
    return api_.get("/dashboard/settings/tax-info");
}

Task<Json> AuthRemoteDataSource::fetchApps(const QString& locale)
{
    return api_.get("/dashboard/apps", {.queryParams = inLanguage(locale)});
}

Task<Json> AuthRemoteDataSource::installApp(const QString& name, const QString& locale)
{
    return api_.post("/dashboard/apps/install", appChange(name, locale));
}

Task<Json> AuthRemoteDataSource::uninstallApp(const QString& name, const QString& locale)
{
    return api_.post("/dashboard/apps/uninstall", appChange(name, locale));
}

Task<QByteArray> AuthRemoteDataSource::downloadLogo(QString url)
{
    const RemoteImage::Bytes bytes = co_await images_.download(url);
    if (!bytes)
        throw Error("logo url did not return an image");
    co_return *bytes;
}

} // namespace vantrel::auth
