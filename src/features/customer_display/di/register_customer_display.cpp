/*
 * Registers the customer display service lazily; the needs list follows the order of the
 * implementation's constructor parameters, so the two change together.
 */
#include "features/customer_display/di/register_customer_display.h"

#include "features/customer_display/data/customer_display_service_impl.h"
#include "runtime/service_locator.h"

namespace vantrel::customer_display {

void registerCustomerDisplay(ServiceLocator& locator)
{
    locator.lazy<CustomerDisplayService, CustomerDisplayServiceImpl>(
        needs<cart::CartBloc, auth::AuthBloc, AppSettingsRepository, SecondDisplay>);
}

} // namespace vantrel::customer_display
