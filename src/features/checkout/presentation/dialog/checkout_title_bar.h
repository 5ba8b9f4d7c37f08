#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

/// The side margin inside the payment dialogs.
Length checkoutDialogGutter();

/// `checkoutDialogGutter` at the sides, for `paddingBy`.
Prop<Insets> gutterAnd(Length vertical);

struct CheckoutTitleBar : Node {
    struct Options {
        Icons icon;
        Text title;
        Text subtitle;
        Prop<bool> canClose = true;
        Callback onClose;
        bool showDivider = true;
    };
    explicit CheckoutTitleBar(const Options& options);
};

} // namespace vantrel::checkout
