/*
 * Declares checkout's registration, which needs the cart's bloc to be registered already.
 */
#pragma once

namespace vantrel {
class ServiceLocator;
}

namespace vantrel::checkout {

void registerCheckout(ServiceLocator& locator);

} // namespace vantrel::checkout
