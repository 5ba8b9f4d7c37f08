#pragma once

#include "runtime/action.h"

class QWidget;

namespace vantrel::shell {

struct LogoutConfirmDialog {
    /// Asks before a sign-out, and says how many sales are still unsent. Act only on `== true`.
    static Task<std::optional<bool>> show(QPointer<QWidget> context);
};

/// Asks, then signs the user out. The application answers every sign-out with the login screen.
Action confirmAndSignOut(QWidget* context);

} // namespace vantrel::shell
