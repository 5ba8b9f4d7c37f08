/*
 * Declares the function that adds the offline queue to a service locator.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::sync {

void registerSync(ServiceLocator& locator);

} // namespace vantrel::sync
