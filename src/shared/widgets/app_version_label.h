#pragma once

#include "shared/kit/node.h"

namespace vantrel {

/// "v" and the program's version without its build number; takes no room when that is unknown.
struct AppVersionLabel : Node {
    AppVersionLabel();
};

} // namespace vantrel
