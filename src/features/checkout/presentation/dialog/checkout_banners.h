#pragma once

#include "shared/kit/node.h"

namespace vantrel::checkout {

struct CheckoutErrorBanner : Node {
    explicit CheckoutErrorBanner(Text message);
};

/// The amounts typed do not cover the total.
struct CheckoutInsufficientBanner : Node {
    CheckoutInsufficientBanner();
};

struct CheckoutPaidLaterBanner : Node {
    CheckoutPaidLaterBanner();
};

} // namespace vantrel::checkout
