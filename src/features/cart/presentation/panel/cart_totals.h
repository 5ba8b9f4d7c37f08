#pragma once

#include "shared/kit/node.h"

namespace vantrel::cart {

/// The shared cart's figures. A discount or a fee has its row only while there is one.
struct CartTotals : Node {
    CartTotals();
};

} // namespace vantrel::cart
