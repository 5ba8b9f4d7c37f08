#pragma once

#include "features/order_history/domain/orders_repository.h"
#include "shared/ui.h"

namespace vantrel::order_history {

/// Behind "/orders": the history, the dine-in orders of its page, and the sales queued offline.
class OrdersScreen : public View {
public:
    OrdersScreen();
    ~OrdersScreen() override;

private:
    void refresh();
    Node tabBody(int index, const Node& content);

    OrdersRepository& history_ = BlocScope::of<OrdersRepository>();
    Var<int> tab_;
};

} // namespace vantrel::order_history
