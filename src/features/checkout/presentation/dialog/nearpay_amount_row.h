#pragma once

#include "shared/kit/node.h"

namespace vantrel::checkout {

/// Where the card terminal takes the card part: the amount it will charge, which cannot be typed.
struct CheckoutNearpayAmountRow : Node {
    explicit CheckoutNearpayAmountRow(Prop<double> amount);
};

} // namespace vantrel::checkout
