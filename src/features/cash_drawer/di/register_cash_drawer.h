/*
 * Declares the one function through which this feature receives the service locator.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::cash_drawer {

void registerCashDrawer(ServiceLocator& locator);

} // namespace vantrel::cash_drawer
