/*
 * Turns the platform's geolocation calls into statuses and optional values, so that a caller
 * branches on a result instead of catching. `current` goes through `ensurePermission` and asks for
 * a position only on `ok`; `lastKnown` skips that check, so it raises no prompt. What the calls
 * throw ends as `error` or an empty optional.
 */
#include "features/driver/data/driver_location_service.h"

#include "platform/geolocation.h"

namespace vantrel::driver {

Task<LocationStatus> DriverLocationService::ensurePermission()
{
    try {
        if (!co_await geolocation_.isServiceEnabled())
            co_return LocationStatus::serviceDisabled;
        LocationPermission permission = co_await geolocation_.checkPermission();
        // Only a plain `denied` leads to a prompt; `deniedForever` goes straight to the switch and
        // stays distinct for the caller.
        if (permission == LocationPermission::denied)
            permission = co_await geolocation_.requestPermission();
        switch (permission) {
        case LocationPermission::deniedForever: co_return LocationStatus::deniedForever;
        case LocationPermission::denied: co_return LocationStatus::denied;
        default: co_return LocationStatus::ok;
        }
    } catch (const std::exception& error) {
        debugPrint("The location check failed: " + QString::fromUtf8(error.what()));
        co_return LocationStatus::error;
    }
}

Task<LocationResult> DriverLocationService::current()
{
    const LocationStatus status = co_await ensurePermission();
    if (status != LocationStatus::ok)
        co_return LocationResult{.status = status};
    try {
        const GeoPosition position = co_await geolocation_.currentPosition();
        co_return LocationResult{.location = DriverLocation{position.latitude, position.longitude}};
    } catch (const std::exception& error) {
        debugPrint("No position came: " + QString::fromUtf8(error.what()));
        co_return LocationResult{.status = LocationStatus::error};
    }
}

Task<std::optional<DriverLocation>> DriverLocationService::lastKnown()
{
    try {
        // No remembered position and a failed call both end at the `nullopt` below, so the caller
        // cannot tell them apart.
        if (const auto position = co_await geolocation_.lastKnownPosition())
            co_return DriverLocation{position->latitude, position->longitude};
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}

bool DriverLocationService::openSettings()
{
    return geolocation_.openAppSettings();
}

void DriverLocationService::release()
{
    geolocation_.release();
}

} // namespace vantrel::driver
