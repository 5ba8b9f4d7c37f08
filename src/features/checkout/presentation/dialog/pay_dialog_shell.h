#pragma once

#include "runtime/action.h"
#include "shared/navigation/overlays.h"

namespace vantrel::checkout {

/// The frame of a payment dialog. It never closes while the payment is busy, and after a card charge that did not
/// finish the sale it warns and asks first. Show it with `showDialog(context, PayDialogShell::frame(name), ...)`.
class PayDialogShell : public View {
public:
    struct Options {
        Text title;
        Prop<bool> busy = false;
        /// Closes the dialog. A back action that needs no question closes it without this.
        Callback onClose;
        Node body;
        Node footer;
        bool showHeaderDivider = true;
        Prop<bool> showSlowHint = false;
        /// A charge was approved, but the sale is not finished.
        Prop<bool> cardCharged = false;
    };
    explicit PayDialogShell(Options options);

    static DialogOptions frame(const QString& name);

private:
    bool mayLeave();
    Action requestClose();

    Prop<bool> busy_;
    Prop<bool> cardCharged_;
    Callback onClose_;
};

} // namespace vantrel::checkout
