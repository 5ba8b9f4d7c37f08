#pragma once

#include "shared/kit/view.h"

namespace vantrel::settings {

/// The device's own settings. Each change acts and is stored at once.
class AppSettingsScreen : public View {
public:
    AppSettingsScreen();

private:
    Var<bool> anyPrinterConnected_;
};

} // namespace vantrel::settings
