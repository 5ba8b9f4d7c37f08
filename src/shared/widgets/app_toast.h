#pragma once

#include "core/theme/app_colors.h"
#include "runtime/clock.h"
#include "shared/kit/icons.h"

class QWidget;

namespace vantrel {

/// One short notice at a time, at the top of the window; it outlives the screen that showed it. With a null context
/// (`rootNavigatorKey` while there is no window) nothing happens.
struct AppToast {
    struct Options {
        Color background{0xFF2E7D32};
        Icons icon = Icons::checkCircle;
        /// At least 6 seconds with an action.
        Duration duration = 1100ms;
        QString actionLabel;
        /// Must not rely on the screen that showed the toast.
        Callback onAction;
    };

    static void show(QWidget* context, const QString& message, Options options);
    static void success(QWidget* context, const QString& message, QString actionLabel = {}, Callback onAction = {});
    static void info(QWidget* context, const QString& message);
    static void warning(QWidget* context, const QString& message, QString actionLabel = {}, Callback onAction = {});
    static void error(QWidget* context, const QString& message, QString actionLabel = {}, Callback onAction = {});
};

void showNoPermissionToChangeStatus(QWidget* context);

} // namespace vantrel
