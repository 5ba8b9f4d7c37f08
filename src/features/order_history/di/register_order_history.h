/*
 * Declares the call that registers the order history with the locator.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::order_history {

void registerOrderHistory(ServiceLocator& locator);

} // namespace vantrel::order_history
