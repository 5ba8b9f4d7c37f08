/*
 * Declares the function that adds the orders services to a `ServiceLocator`.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::orders {

void registerOrders(ServiceLocator& locator);

} // namespace vantrel::orders
