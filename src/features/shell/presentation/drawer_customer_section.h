#pragma once

#include "shared/kit/node.h"

namespace vantrel::shell {

/// Attaches a customer to the cart from the tablet's drawer, without leaving the menu.
struct DrawerCustomerSection : Node {
    DrawerCustomerSection();
};

} // namespace vantrel::shell
