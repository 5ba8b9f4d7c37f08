#pragma once

#include "shared/kit/node.h"
#include "shared/kit/text_layout.h"

namespace vantrel {

/// Plain text, whatever it holds.
struct Label : Node {
    explicit Label(Text text, TextStyle style = {});
};

} // namespace vantrel
