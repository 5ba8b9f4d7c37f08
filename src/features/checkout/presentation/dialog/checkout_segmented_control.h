#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

struct CheckoutSegment {
    QString name;
    Text label;
    Icons icon;
    Prop<bool> selected;
    Callback onTap;
};

/// A row of equal segments of which one is selected, announced as a group of choices named `label`.
struct CheckoutSegmentedControl : Node {
    CheckoutSegmentedControl(const QList<CheckoutSegment>& segments, const Text& label);
};

} // namespace vantrel::checkout
