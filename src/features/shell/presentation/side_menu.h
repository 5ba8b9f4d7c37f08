#pragma once

#include "shared/kit/node.h"

namespace vantrel::shell {

/// The rail at the start edge of a wide selling screen. It has its own width and fills the height it is given.
struct SideMenu : Node {
    SideMenu();
};

} // namespace vantrel::shell
