/*
 * Declares the one call that adds the driver feature's services to a locator.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::driver {

void registerDriver(ServiceLocator& locator);

} // namespace vantrel::driver
