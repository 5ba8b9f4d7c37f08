/*
 * Tells the locator how to build the delivery board's data source, location service, repository
 * and bloc. The data source feeds the repository, which in turn feeds the bloc. The driver role
 * and the sound setting are passed as functions, so each use reads the current value instead of
 * one fixed at construction.
 */
#include "features/driver/di/register_driver.h"

#include "core/auth/roles.h"
#include "core/network/api_client.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/driver/data/driver_repository_impl.h"
#include "features/driver/presentation/driver_bloc.h"
#include "platform/audio.h"
#include "platform/geolocation.h"

namespace vantrel::driver {

void registerDriver(ServiceLocator& locator)
{
    // The factories and the functions inside them hold a reference to `locator`, so it must
    // outlive what they build.
    locator.lazy<DriverRemoteDataSource>([&locator] {
        return std::make_unique<DriverRemoteDataSourceImpl>(locator.get<ApiClient>(), [&locator] {
            return Roles::isDriver(locator.get<auth::AuthBloc>().state().role());
        });
    });
    locator.lazy<DriverLocationService>(needs<Geolocation>);
    locator.lazy<DriverRepository, DriverRepositoryImpl>(
        needs<DriverLocationService, DriverRemoteDataSource, WebSocketClient, AppEventBus>);
    locator.lazy<DriverBloc>([&locator] {
        return std::make_unique<DriverBloc>(locator.get<DriverRepository>(), locator.get<Audio>(), [&locator] {
            return locator.get<AppSettingsRepository>().values().driverAlertSoundOn;
        });
    });
}

} // namespace vantrel::driver
