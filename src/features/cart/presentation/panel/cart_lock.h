#pragma once

class QWidget;

namespace vantrel::cart {

/// The cart must not change under a sale that is being sent: then this tells the user so, and gives true.
bool refusedForPayment(QWidget* context);

} // namespace vantrel::cart
