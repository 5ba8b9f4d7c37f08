/*
 * Declares the one call that wires the reports feature into a locator.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::reports {

void registerReports(ServiceLocator& locator);

} // namespace vantrel::reports
