#pragma once

#include "shared/kit/view.h"

namespace vantrel::checkout {

/// Says that the desktop has no card terminal.
class NearpaySettingsScreen : public View {
public:
    NearpaySettingsScreen();
};

} // namespace vantrel::checkout
