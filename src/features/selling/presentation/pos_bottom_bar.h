#pragma once

#include "shared/kit/node.h"

namespace vantrel::selling {

/// Stands for the cart where its panel has no room: its count and total, which open it, and the pay button.
class PosBottomBar : public View {
public:
    PosBottomBar();
};

} // namespace vantrel::selling
