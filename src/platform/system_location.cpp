/*
 * Translates the answers of a `SystemLocation` into the program's `Geolocation`. The system is
 * asked for its status or a position, and what it says about access is remembered in `refused_`.
 * The permission calls only report that memory, so they are as fresh as the last status or
 * position request. The last position obtained is kept as well and goes before the system's own.
 */
#include "platform/system_location.h"

#include <utility>

namespace vantrel {
namespace {

class SystemGeolocation : public Geolocation {
public:
    explicit SystemGeolocation(std::unique_ptr<SystemLocation> system) : system_(std::move(system)) {}
    ~SystemGeolocation() override { system_->release(); }

    Task<bool> isServiceEnabled() override
    {
        const std::optional<SystemPositionStatus> status = co_await system_->status();
        if (!status)
            throw Error("The system's location service could not be asked");
        switch (*status) {
        case SystemPositionStatus::disabled:
        case SystemPositionStatus::notAvailable: co_return false;
        // A refusal still counts as an enabled service; it shows in `checkPermission` instead.
        case SystemPositionStatus::accessDenied: refused_ = true; break;
        // Only a source that is giving positions tells that the program may have them again.
        case SystemPositionStatus::ready: refused_ = false; break;
        // Starting up or having no data yet says nothing about access, so an earlier refusal
        // stands.
        default: break;
        }
        co_return true;
    }

    // Until a refusal has been seen this answers `whileInUse`, without asking the system.
    Task<LocationPermission> checkPermission() override
    {
        co_return refused_ ? LocationPermission::deniedForever : LocationPermission::whileInUse;
    }

    Task<LocationPermission> requestPermission() override { return checkPermission(); }

    Task<GeoPosition> currentPosition() override
    {
        const SystemPositionAnswer answer = co_await system_->position();
        switch (answer.outcome) {
        case SystemPositionAnswer::Outcome::position:
            // A position proves access, so it clears an earlier refusal.
            refused_ = false;
            last_ = answer.position;
            co_return answer.position;
        case SystemPositionAnswer::Outcome::accessDenied:
            refused_ = true;
            throw Error("The system refused the position");
        // A cancelled or failed request changes neither the remembered refusal nor the last
        // position.
        case SystemPositionAnswer::Outcome::cancelled: throw Error("The position request was cancelled");
        case SystemPositionAnswer::Outcome::failed: break;
        }
        throw Error("The system gave no position");
    }

    Task<std::optional<GeoPosition>> lastKnownPosition() override
    {
        if (last_)
            co_return std::as_const(last_);
        co_return co_await system_->lastKnown();
    }

    bool openAppSettings() override { return system_->openSettings(); }

    // Remembered state survives this: `last_` and `refused_` keep their values.
    void release() override { system_->release(); }

private:
    std::unique_ptr<SystemLocation> system_;
    bool refused_ = false;
    std::optional<GeoPosition> last_;
};

} // namespace

std::unique_ptr<Geolocation> geolocationOver(std::unique_ptr<SystemLocation> system)
{
    return std::make_unique<SystemGeolocation>(std::move(system));
}

} // namespace vantrel
