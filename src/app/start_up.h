#pragma once

#include "app/platform_layers.h"
#include "core/config/configuration.h"

namespace vantrel {

/// Fills `sl` and loads what the first frame needs: the settings, the currency and the feature flags. A load that
/// fails leaves its defaults in place.
Task<> startUp(Configuration configuration, PlatformLayers platform);

} // namespace vantrel
