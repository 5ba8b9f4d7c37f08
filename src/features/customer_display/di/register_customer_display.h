/*
 * Declares the call that registers the customer display service.
 */
#pragma once

namespace vantrel {
class ServiceLocator;
}

namespace vantrel::customer_display {

void registerCustomerDisplay(ServiceLocator& locator);

} // namespace vantrel::customer_display
