/*
 * Declares the one call that registers the online-order services.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::online_orders {

void registerOnlineOrders(ServiceLocator& locator);

} // namespace vantrel::online_orders
