#pragma once

#include "features/shell/presentation/destinations.h"
#include "shared/kit/node.h"

namespace vantrel::shell {

/// The red count of what waits at a destination, with all its digits; hidden at 0.
struct NavBadge : Node {
    NavBadge(Destination destination, Length size, Length fontSize);
};

} // namespace vantrel::shell
