#pragma once

#include "core/theme/responsive.h"
#include "runtime/prop.h"

namespace vantrel::cart {

/// A font size of the cart. Its type is small already, so it grows with the window but never shrinks with it.
inline Prop<Length> panelType(double size)
{
    return [size] { return std::max((1_sp * size).px(), size); };
}

} // namespace vantrel::cart
