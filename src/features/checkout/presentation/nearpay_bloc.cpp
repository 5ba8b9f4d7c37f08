/*
 * Passes the repository's status on as bloc state at each announced change, and hands every event
 * to its matching handler.
 */
#include "features/checkout/presentation/nearpay_bloc.h"

namespace vantrel::checkout {

NearpayBloc::NearpayBloc(NearpayRepository& repository)
    : Bloc(repository.status()),
      repository_(repository),
      changes_(repository.changes().listen([this] { emit(repository_.status()); }))
{}

void NearpayBloc::handle(NearpayEvent event)
{
    dispatch(event, [this](auto e) { return on(e); });
}

} // namespace vantrel::checkout
