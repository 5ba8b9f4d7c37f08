#pragma once

#include "core/auth/restaurant_apps.h"
#include "shared/kit/node.h"

namespace vantrel::auth {

/// One app of the catalogue.
struct AppCard : Node {
    struct Options {
        Prop<AppListing> app;
        /// This app is being changed.
        Prop<bool> isBusy;
        Prop<bool> anyBusy;
        Callback onInstall;
        Callback onUninstall;
    };
    explicit AppCard(const Options& options);
};

} // namespace vantrel::auth
