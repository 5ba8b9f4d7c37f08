#pragma once

class QWidget;

namespace vantrel::cart {

/// Reads the restaurant's coupons and lists them; the one that is tapped is applied to the shared cart.
void showCouponsSheet(QWidget* context);

} // namespace vantrel::cart
