/*
 * Passes settings events on to the repository and shows its values as a state. The handlers emit
 * nothing themselves: the repository's change signal makes the listener build a whole new state.
 */
#include "core/settings/app_settings_bloc.h"

namespace vantrel {

AppSettingsState AppSettingsState::fromRepository(const AppSettingsRepository& repository)
{
    const AppSettings& values = repository.values();
    return {
        .themeMode = values.themeMode,
        .locale = values.locale,
        .currency = values.currency,
        .localPrintEnabled = values.localPrintEnabled,
        .autoPrintOnAccept = values.autoPrintOnAccept,
        .autoAcceptMenuOrders = values.autoAcceptMenuOrders,
        .menuLayoutStyle = values.menuLayoutStyle,
        .kitchenSoundOn = values.kitchenSoundOn,
        .posNewOrderSoundOn = values.posNewOrderSoundOn,
        .cartAddSoundOn = values.cartAddSoundOn,
    };
}

// The subscription is made last, when the base already holds its first state and `repository_` is
// bound, as the listener needs both.
AppSettingsBloc::AppSettingsBloc(AppSettingsRepository& repository)
    : Bloc(AppSettingsState::fromRepository(repository)),
      repository_(repository),
      changes_(repository.changes().listen([this] { emit(AppSettingsState::fromRepository(repository_)); }))
{}

void AppSettingsBloc::handle(AppSettingsEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

} // namespace vantrel
