#pragma once

#include "features/order_history/domain/orders_repository.h"
#include "runtime/bloc.h"

namespace vantrel::order_history {

struct OrdersState : OrdersHistory {
    /// The query text of the chosen payment type.
    std::optional<QString> paymentFilter() const;

    bool operator==(const OrdersState&) const = default;
};

struct OrdersHistoryFiltersChanged {
    OrdersHistoryFilters filters;
};

/// Added by the state holder itself.
struct OrdersRepoChanged {};

using OrdersEvent = std::variant<OrdersHistoryFiltersChanged, OrdersRepoChanged>;

/// Mirrors the history. For everything but the filters, screens call the repository.
class OrdersBloc : public Bloc<OrdersEvent, OrdersState> {
public:
    explicit OrdersBloc(OrdersRepository& repository);

private:
    void handle(OrdersEvent event) override;
    void on(const OrdersHistoryFiltersChanged& event);
    void on(OrdersRepoChanged);

    OrdersRepository& repository_;
    Subscription watch_;
};

} // namespace vantrel::order_history
