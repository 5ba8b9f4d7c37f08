#pragma once

#include "features/driver/domain/driver_location.h"
#include "runtime/task.h"

namespace vantrel {
class Geolocation;
}

namespace vantrel::driver {

/// Whether the device may and can give a position, and the position itself. Nothing here throws.
class DriverLocationService {
public:
    explicit DriverLocationService(Geolocation& geolocation) : geolocation_(geolocation) {}

    /// Asks the user again when permission was refused this time.
    Task<LocationStatus> ensurePermission();
    Task<LocationResult> current();
    /// Never asks for permission.
    Task<std::optional<DriverLocation>> lastKnown();
    bool openSettings();
    /// Lets go of the system's location objects; the next check takes them again.
    void release();

private:
    Geolocation& geolocation_;
};

} // namespace vantrel::driver
