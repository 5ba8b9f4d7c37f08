#pragma once

#include "shared/kit/node.h"

namespace vantrel::checkout {

/// The bar at the foot of the checkout dialog, with the one button that sends the sale.
class CheckoutSubmitButton : public View {
public:
    struct Options {
        Text label;
        Prop<bool> enabled;
        /// A spinner in place of the icon.
        Prop<bool> busy;
        Prop<bool> payLater;
        Prop<bool> showSlowHint;
        Callback onPressed;
    };
    explicit CheckoutSubmitButton(Options options);

private:
    Node button(bool onPhone);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Options options_;
    Var<bool> keyboardUp_;
};

} // namespace vantrel::checkout
