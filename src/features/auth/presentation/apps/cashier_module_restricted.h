#pragma once

#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::auth {

/// Stands in place of the selling area while the restaurant's account lacks the cashier app.
class CashierModuleRestricted : public View {
public:
    CashierModuleRestricted();

    /// A binding that reads this follows it.
    static bool canTakeOrders();
    /// Tells the user that this till cannot sell.
    static void refuse(QWidget* context);

private:
    Node installButton();
    Action install();

    Var<bool> installing_;
};

} // namespace vantrel::auth
