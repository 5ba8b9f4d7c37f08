#pragma once

#include "features/online_orders/domain/menu_orders_repository.h"
#include "runtime/bloc.h"

namespace vantrel::online_orders {

/// The navigation's badge is `select(bloc, &MenuOrdersState::newCount)`.
using MenuOrdersState = MenuOrdersBoard;

/// Added by the state holder itself.
struct MenuOrdersRepoChanged {};

/// Mirrors the online orders. For actions, screens call the repository.
class MenuOrdersBloc : public Bloc<std::variant<MenuOrdersRepoChanged>, MenuOrdersState> {
public:
    explicit MenuOrdersBloc(MenuOrdersRepository& repository)
        : repository_(repository), watch_(repository.changes().listen([this] { add(MenuOrdersRepoChanged{}); }))
    {}

private:
    void handle(Event) override { emit(repository_.board()); }

    MenuOrdersRepository& repository_;
    Subscription watch_;
};

} // namespace vantrel::online_orders
