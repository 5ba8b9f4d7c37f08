/*
 * Declares the single call that registers the printer feature's services.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::printer {

void registerPrinter(ServiceLocator& locator);

} // namespace vantrel::printer
