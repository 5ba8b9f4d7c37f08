/*
 * Declares the one call that registers the cart feature's services.
 */
#pragma once

#include "runtime/service_locator.h"

namespace vantrel::cart {

void registerCart(ServiceLocator& locator);

} // namespace vantrel::cart
