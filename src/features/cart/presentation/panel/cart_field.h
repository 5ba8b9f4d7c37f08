#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "shared/kit/text_field.h"

namespace vantrel::cart {

/// A text field over one value of the shared cart. It sends what is typed, and shows what the cart holds when that
/// changes for another reason: a sale, a recalled order, a look-up.
struct CartField : Node {
    using Read = std::function<QString(const CartData&)>;
    using Write = std::function<CartEvent(const QString& typed)>;

    CartField(Read read, Write write, TextField::Options options);
};

// The customer's two fields. `options` says how they look; what they hold and accept is fixed here.

/// `options.trailing` goes after the dial code.
Node customerPhoneField(TextField::Options options);
/// Takes typing only after a look-up that found nobody or got no answer.
Node customerNameField(TextField::Options options);

/// Looks up the phone that the cart holds.
void findCustomer();

/// Whether the last look-up was answered, and the phone is unknown.
bool customerIsNew(const CartState& cart);

} // namespace vantrel::cart
