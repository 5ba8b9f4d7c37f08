#pragma once

#include "runtime/task.h"

namespace vantrel::customer_display {

/// Keeps the customer's screen in step with the cart. Without such a screen it silently does nothing.
class CustomerDisplayService {
public:
    virtual ~CustomerDisplayService() = default;

    /// Ends with the first attempt to open the customer's window. Never fails.
    virtual Task<> start() = 0;
    /// Shows the paid view for 4 seconds. Call it before the emptied cart's state is out.
    virtual void notifyPaymentSuccess() = 0;
    virtual bool isAttached() const = 0;
};

} // namespace vantrel::customer_display
