/*
 * Registers the auth feature's objects with the service locator, from data sources through
 * repository and use cases to the bloc, and then hooks the REST client and the live feed to them.
 * The hooks run both ways: the client asks the repository for a fresh token and reports refusals
 * to the bloc, while the feed asks for the role and the token.
 */
#include "features/auth/di/register_auth.h"

#include "core/database/database_helper.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "core/network/remote_image.h"
#include "core/network/web_socket_client.h"
#include "features/auth/data/auth_repository_impl.h"
#include "features/auth/presentation/auth_bloc.h"
#include "platform/app_folders.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

namespace vantrel::auth {
namespace {

// The fold expression makes one registration per listed type, so each use case must be
// constructible from an AuthRepository alone.
template <typename... UseCases>
void registerUseCases(ServiceLocator& locator)
{
    (locator.lazy<UseCases>(needs<AuthRepository>), ...);
}

void connectClients(ServiceLocator& locator)
{
    auto& api = locator.get<ApiClient>();
    // The hooks hold the locator by reference and look up their target at each call. The locator
    // must therefore outlive both clients.
    api.tokenRefresher = [&locator] { return locator.get<AuthRepository>().refreshTokenForRetry(); };
    api.onTokenRefreshed = [&locator](const QString& token) { locator.get<WebSocketClient>().updateToken(token); };
    api.onWriteForbidden = [&locator] { locator.get<AuthBloc>().add(AuthPermissionRefused{}); };
    api.onModuleMissing = [&locator] { locator.get<AuthBloc>().add(AuthModuleMissing{}); };

    auto& feed = locator.get<WebSocketClient>();
    feed.roleOf = [&locator] { return locator.get<AuthBloc>().state().role(); };
    // Read afresh at each call, so the feed gets the token as it is then, including one adopted
    // after a refresh.
    feed.tokenOf = [&locator] { return locator.get<ApiClient>().authToken; };
}

} // namespace

void registerAuth(ServiceLocator& locator)
{
    locator.lazy<AuthRemoteDataSource>(needs<ApiClient, RemoteImage>);
    locator.lazy<AuthLocalDataSource>(needs<SecureStorage, Preferences, DatabaseHelper, AppFolders>);
    locator.lazy<AuthRepository, AuthRepositoryImpl>(needs<AuthRemoteDataSource, AuthLocalDataSource, ApiClient>);
    registerUseCases<LoadSavedSessionUseCase, LoginUseCase, CheckAuthUseCase, RefreshUserUseCase, LogoutUseCase,
                     VerifyOtpUseCase, ResendOtpUseCase, InstallAppUseCase, UninstallAppUseCase, FetchAppsUseCase>(
        locator);
    locator.eager<AuthBloc>(needs<CheckAuthUseCase, LoadSavedSessionUseCase, LoginUseCase, LogoutUseCase,
                                  RefreshUserUseCase, ResendOtpUseCase, VerifyOtpUseCase, AppEventBus, AuthRepository>);
    // This takes the ApiClient and the WebSocketClient out of the locator at once, so both must be
    // registered before registerAuth is called.
    connectClients(locator);
}

} // namespace vantrel::auth
