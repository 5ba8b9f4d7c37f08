#pragma once

#include "shared/kit/view.h"

namespace vantrel::cart {

/// The sale being built, beside the menu: customer, lines, coupon, totals and actions. It fills the size it is given.
class CartPanel : public View {
public:
    CartPanel();
};

/// The same as a bottom sheet, where there is no room beside the menu. It closes when the cart becomes empty.
void showCartSheet(QWidget* context);

} // namespace vantrel::cart
