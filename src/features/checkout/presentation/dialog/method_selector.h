#pragma once

#include "features/checkout/presentation/dialog/checkout_chip.h"

namespace vantrel::checkout {

struct MethodChoice {
    QString key;
    /// Its sizes are the selector's to set.
    CheckoutChip::Options chip;
    Prop<bool> offered = true;
};

/// The chips in one row where `adaptive` and the width allow it, else in a grid.
Node methodGrid(const QList<MethodChoice>& choices, bool adaptive);

/// The chips in one line that scrolls sideways when they would get too narrow.
Node phoneMethodStrip(const QList<MethodChoice>& choices);

} // namespace vantrel::checkout
