#include "platform/geolocation.h"

namespace vantrel {
namespace {

/// For a build without Qt Positioning: the location service counts as switched off.
class NoGeolocation : public Geolocation {
public:
    Task<bool> isServiceEnabled() override { co_return false; }
    Task<LocationPermission> checkPermission() override { co_return LocationPermission::undetermined; }
    Task<LocationPermission> requestPermission() override { co_return LocationPermission::undetermined; }
    Task<GeoPosition> currentPosition() override { throw Error("No position source"); }
    Task<std::optional<GeoPosition>> lastKnownPosition() override { co_return std::nullopt; }
    bool openAppSettings() override { return false; }
};

} // namespace

std::unique_ptr<Geolocation> systemGeolocation(const QString& /*source*/)
{
    return std::make_unique<NoGeolocation>();
}

} // namespace vantrel
