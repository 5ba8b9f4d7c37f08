#pragma once

#include "features/driver/domain/driver_order.h"
#include "shared/kit/node.h"

namespace vantrel::driver {

/// Opens the system dialler with the number, trimmed; nothing for a blank one. A failure shows nothing.
void dialPhone(const QString& phone);

/// Driving directions to the order in the browser, else in the device's map application; nothing without both
/// coordinates.
void openDirections(const DriverOrder& order);

/// The switch of the new-assignment chime.
Node driverSoundToggleTile();

} // namespace vantrel::driver
