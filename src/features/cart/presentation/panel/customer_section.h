#pragma once

#include "shared/kit/node.h"

namespace vantrel::cart {

/// The customer's phone and its look-up; then the known customer with their points, or a field for a new one's name.
struct CustomerSection : Node {
    CustomerSection();
};

} // namespace vantrel::cart
