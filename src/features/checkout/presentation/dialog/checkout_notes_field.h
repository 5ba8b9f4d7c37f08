#pragma once

#include "features/cart/domain/cart_repository.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

/// The order's note. Notes that the cart holds already stay there until `text` is edited.
struct CheckoutNotesField : Node {
    CheckoutNotesField(Var<QString>& text, cart::CartRepository& cart);
};

struct PhoneCheckoutNotesField : Node {
    PhoneCheckoutNotesField(Var<QString>& text, cart::CartRepository& cart);
};

} // namespace vantrel::checkout
