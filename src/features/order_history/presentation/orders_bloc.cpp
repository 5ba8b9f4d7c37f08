/*
 * Passes filter events down to the repository and turns the repository's change signal into a new
 * OrdersState. Applying filters emits nothing by itself: state is emitted only for
 * OrdersRepoChanged, so it is always taken from the repository's history.
 */
#include "features/order_history/presentation/orders_bloc.h"

namespace vantrel::order_history {

std::optional<QString> OrdersState::paymentFilter() const
{
    return historyFilters.payment ? std::optional{queryValue(*historyFilters.payment)} : std::nullopt;
}

OrdersBloc::OrdersBloc(OrdersRepository& repository)
    : repository_(repository), watch_(repository.changes().listen([this] { add(OrdersRepoChanged{}); }))
{}

void OrdersBloc::handle(OrdersEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

void OrdersBloc::on(const OrdersHistoryFiltersChanged& event)
{
    repository_.setHistoryFilters(event.filters);
}

void OrdersBloc::on(OrdersRepoChanged)
{
    emit(OrdersState{repository_.history()});
}

} // namespace vantrel::order_history
