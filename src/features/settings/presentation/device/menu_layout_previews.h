#pragma once

#include "shared/kit/node.h"

namespace vantrel::settings {

/// The category bar over the product grid.
struct ClassicPreview : Node {
    ClassicPreview();
};

/// The category tiles.
struct CategoryGridPreview : Node {
    CategoryGridPreview();
};

} // namespace vantrel::settings
