#pragma once

#include "core/theme/app_colors.h"
#include "runtime/clock.h"

class QWidget;

namespace vantrel {

/// One notice at a time along the bottom of the window, for work that is under way (it can show a progress ring) or
/// for a note that stays until it is read. Unlike `AppToast` it does not move the eye to the top, and the screen that
/// showed it can take it away. With a null context nothing happens.
struct BottomNoticeBar {
    struct Options {
        Color background = AppColors::slateButton;
        bool busy = false;
        /// The longest it stays.
        Duration duration = 4000ms;
    };

    static void show(QWidget* context, const QString& message, Options options);
    /// Takes away the notice shown in `context`'s window, if any.
    static void remove(QWidget* context);
};

} // namespace vantrel
