#pragma once

#include "platform/geolocation.h"

#include <memory>
#include <optional>

namespace vantrel {

/// The state of the system's position source, in Windows's terms, and the one refusal that it reports apart.
enum class SystemPositionStatus { ready, initializing, noData, disabled, notInitialized, notAvailable, accessDenied };

/// How one request for the position ended.
struct SystemPositionAnswer {
    enum class Outcome { position, accessDenied, failed, cancelled };

    Outcome outcome = Outcome::failed;
    GeoPosition position;

    bool operator==(const SystemPositionAnswer&) const = default;
};

/// The system's location service as the program's `Geolocation` sits on it: the Windows layer, or a test's script.
/// Its answers arrive on the UI thread and none of its calls throws.
class SystemLocation {
public:
    virtual ~SystemLocation() = default;

    /// None when the system could not be asked.
    virtual Task<std::optional<SystemPositionStatus>> status() = 0;
    /// With the system's default accuracy; it may wait for a fix for as long as the system does.
    virtual Task<SystemPositionAnswer> position() = 0;
    /// The last position the system keeps, without asking for one.
    virtual Task<std::optional<GeoPosition>> lastKnown() = 0;
    /// The system's page where the user allows programs to use the position.
    virtual bool openSettings() = 0;
    /// Ends the requests still waiting, as cancelled, and lets go of the system's objects; the next call starts anew.
    virtual void release() = 0;
};

/// The program's geolocation over the system's: a status that is off or missing counts as the service switched off,
/// and a refusal as one that only the system's settings undo, as desktop Windows asks the user nothing.
std::unique_ptr<Geolocation> geolocationOver(std::unique_ptr<SystemLocation> system);

} // namespace vantrel
