/*
 * Maps three events onto repository calls. The handlers return no state themselves: new state
 * arrives through the change subscription.
 */
#pragma once

#include "features/checkout/domain/nearpay_repository.h"
#include "runtime/bloc.h"

namespace vantrel::checkout {

struct NearpayTerminalsFetchRequested {};
struct NearpayLogoutRequested {};
struct NearpayErrorCleared {};

using NearpayEvent = std::variant<NearpayTerminalsFetchRequested, NearpayLogoutRequested, NearpayErrorCleared>;

class NearpayBloc : public Bloc<NearpayEvent, NearpayState> {
public:
    explicit NearpayBloc(NearpayRepository& repository);

private:
    void handle(NearpayEvent event) override;
    Task<> on(NearpayTerminalsFetchRequested) { return repository_.fetchTerminals(); }
    Task<> on(NearpayLogoutRequested) { return repository_.fullLogout(); }
    void on(NearpayErrorCleared) { repository_.clearError(); }

    NearpayRepository& repository_;
    // Declared after repository_, so that the reference is bound before the constructor registers
    // a listener that reads it.
    Subscription changes_;
};

} // namespace vantrel::checkout
