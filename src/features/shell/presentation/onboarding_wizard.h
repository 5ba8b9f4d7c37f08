#pragma once

#include "runtime/action.h"

class QWidget;

namespace vantrel::shell {

/// Welcomes a manager, once, on a device that has no printer yet.
struct OnboardingWizard {
    /// Call it once the selling screen is on its page.
    static Action maybeShow(QWidget* context);
};

} // namespace vantrel::shell
