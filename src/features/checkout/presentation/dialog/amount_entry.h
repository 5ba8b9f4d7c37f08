#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

using TextChanged = std::function<void(const QString&)>;

/// One of the two tendered amounts. The dialog owns `text`; setting it calls no handler.
struct AmountInput {
    Var<QString>& text;
    /// The object name of the editor.
    QString name;
    Text label;
    /// Shown on phones.
    Icons icon;
    TextChanged onChanged;
};

struct CheckoutAmountField : Node {
    explicit CheckoutAmountField(const AmountInput& input);
};

struct PhoneCheckoutAmountField : Node {
    explicit PhoneCheckoutAmountField(const AmountInput& input);
};

/// The exact amount and the round ones above it; a tap fills `cash` as if typed.
struct PhoneQuickCashChips : Node {
    PhoneQuickCashChips(Prop<double> total, const AmountInput& cash);
};

/// The change owed to the customer; nothing while there is none.
struct CheckoutChangeDisplay : Node {
    explicit CheckoutChangeDisplay(Prop<double> change);
};

struct PhoneChangeLine : Node {
    explicit PhoneChangeLine(Prop<double> change);
};

} // namespace vantrel::checkout
