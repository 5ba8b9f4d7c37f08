#pragma once

#include "shared/kit/node.h"

namespace vantrel::driver {

/// `content` as it stands while it loads: faded by its owner, under a highlight that sweeps across it in the reading
/// direction. The sweep runs only while it is in sight, and repaints only the strip it passes over.
Node underShine(const Node& content);

} // namespace vantrel::driver
