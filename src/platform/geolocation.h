#pragma once

#include "runtime/task.h"

#include <memory>

namespace vantrel {

enum class LocationPermission { denied, deniedForever, whileInUse, always, undetermined };

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPosition&) const = default;
};

/// The device's position. Calls may throw `Error` when the platform fails.
class Geolocation {
public:
    virtual ~Geolocation() = default;

    virtual Task<bool> isServiceEnabled() = 0;
    virtual Task<LocationPermission> checkPermission() = 0;
    /// Asks the user where the platform can; otherwise answers what `checkPermission` does.
    virtual Task<LocationPermission> requestPermission() = 0;
    /// Throws `Error` when no position comes.
    virtual Task<GeoPosition> currentPosition() = 0;
    virtual Task<std::optional<GeoPosition>> lastKnownPosition() = 0;
    /// The system's page where the user allows this program to use the position.
    virtual bool openAppSettings() = 0;
    /// Lets go of what the system lent, at sign-out; a request still waiting then fails. The next call starts anew.
    virtual void release() {}
};

/// The system's own position service on Windows; elsewhere Qt Positioning's default source, or, when `source` names a
/// file, a recorded NMEA track read from it.
std::unique_ptr<Geolocation> systemGeolocation(const QString& source = {});

} // namespace vantrel
