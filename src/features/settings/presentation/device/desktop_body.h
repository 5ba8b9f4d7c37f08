/*
 * Declares the desktop settings page as a node built by its constructor.
 */
#pragma once

#include "shared/kit/node.h"

namespace vantrel::settings {

struct SettingsDesktopBody : Node {
    explicit SettingsDesktopBody(const Prop<bool>& anyPrinterConnected);
};

} // namespace vantrel::settings
