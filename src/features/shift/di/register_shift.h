/*
 * Declares the one call that registers the shift feature's services.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::shift {

void registerShift(ServiceLocator& locator);

} // namespace vantrel::shift
