#pragma once

#include "runtime/task.h"
#include "shared/kit/icons.h"
#include "shared/kit/node.h"

class QWidget;

namespace vantrel {

struct AppDialog {
    struct Question {
        Text title;
        Text message;
        /// A smaller line under the message; none when empty.
        Text note = QString{};
        Icons icon = Icons::helpOutline;
        Text confirmLabel = tr("confirm");
        Text cancelLabel = tr("cancel");
        Icons confirmIcon = Icons::none;
        /// Unless given, red when destructive and teal otherwise.
        std::optional<Color> accentColor;
        bool isDestructive = false;
    };

    struct Notice {
        Text title;
        Text message;
        Icons icon = Icons::infoOutlined;
        Text buttonLabel = tr("ok");
        Color accentColor = AppColors::teal;
    };

    /// Nothing when it was dismissed. Act only on `== true`.
    static Task<std::optional<bool>> confirm(QWidget* context, Question question);
    static Task<> info(QWidget* context, Notice notice);

    /// Loads the glyphs of a dialog's texts in the window's language, while nothing waits: no screen sets its title
    /// or its buttons in these fonts, so the first question of a run would load them in the tap that asks it. Each
    /// `step` from 0 takes a couple of milliseconds; false once there is none left.
    static bool prepare(const QWidget& window, int step);
};

} // namespace vantrel
