#pragma once

#include "shared/navigation/overlays.h"

namespace vantrel {

/// The frame of the phone's bottom sheets: `showSheet(this, PhoneSheetFrame("checkoutSheet"), ...)`.
SheetOptions PhoneSheetFrame(const QString& name);

struct PhoneSheetHeader : Node {
    struct Options {
        Text title;
        Text subtitle;
        Node trailing;
        Callback onClose;
    };
    explicit PhoneSheetHeader(Options options);
};

} // namespace vantrel
