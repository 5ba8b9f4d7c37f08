#pragma once

#include <optional>

namespace vantrel::driver {

/// The outcome of a location check.
enum class LocationStatus {
    ok,
    /// The device's location service is off.
    serviceDisabled,
    /// Refused this time.
    denied,
    /// Refused for good: only the system settings can change it.
    deniedForever,
    /// The check itself failed.
    error,
};

struct DriverLocation {
    double lat = 0;
    double lng = 0;

    bool operator==(const DriverLocation&) const = default;
};

/// The answer of a position request, and of a start of delivery.
struct LocationResult {
    LocationStatus status = LocationStatus::ok;
    /// Only with `ok`, from a position request.
    std::optional<DriverLocation> location;
    /// A start of delivery that the server refused or missed.
    bool updateFailed = false;

    bool operator==(const LocationResult&) const = default;
};

} // namespace vantrel::driver
