#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

/// The top band of a dialog: an icon tile, a title, a subtitle when there is one, and a button named "close".
struct DialogHeader : Node {
    struct Options {
        Prop<Icons> icon;
        Text title;
        Text subtitle;
        Color fill = AppColors::transparent;
        Prop<bool> canClose = true;
        Callback onClose;
    };
    explicit DialogHeader(Options options);
};

/// The quiet, outlined button beside a dialog's main one; named "cancel".
struct CancelButton : Node {
    explicit CancelButton(Callback onPressed, Prop<bool> enabled = true, Text label = tr("cancel"));
};

/// A bold line above a smaller, muted one; the second takes no room while it is empty.
struct TitledText : Node {
    TitledText(Text title, Text detail, Length titleSize = 15_sp, int detailLines = 0);
};

} // namespace vantrel
