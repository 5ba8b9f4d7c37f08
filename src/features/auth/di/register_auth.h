#pragma once

#include "runtime/service_locator.h"

namespace vantrel::auth {

/// Also gives the REST client and the live feed their hooks into the session.
void registerAuth(ServiceLocator& locator);

} // namespace vantrel::auth
