#pragma once

#include "shared/ui.h"

namespace vantrel::settings {

/// The frame that the printer dialogs share: a title, a body that scrolls when the window is low, and equal buttons.
struct PrinterDialog : Node {
    struct Title {
        Prop<Icons> icon;
        Text text;
        Prop<Color> color = AppColors::accent;
        Node trailing;
    };
    PrinterDialog(Title title, const Node& body, std::initializer_list<Node> buttons = {});
};

/// The filled button of such a dialog.
struct PrinterDialogButton : Node {
    PrinterDialogButton(Text label, Callback onPressed, Icons icon = Icons::none);
};

} // namespace vantrel::settings
