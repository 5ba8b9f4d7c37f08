#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::cart {

/// The height of the panel's fields, and of the buttons beside them.
inline constexpr Length fieldHeight = 42;

/// The button that submits the field beside it.
Node fieldButton(Text label, Prop<bool> enabled, Prop<bool> isLoading, Callback onPressed);

/// The cross inside a field that empties it.
Node clearFieldButton(Callback onPressed);

/// A small line with an icon, under a field. Hidden while `text` is empty.
Node fieldNote(Icons icon, Text text, Color color);

} // namespace vantrel::cart
