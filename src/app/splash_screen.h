#pragma once

#include "runtime/action.h"
#include "shared/kit/view.h"

namespace vantrel {

/// Shows the product's name while the saved session is restored, then gives way to the first real page.
class SplashScreen : public View {
public:
    SplashScreen();

private:
    Action restoreSession();
};

} // namespace vantrel
