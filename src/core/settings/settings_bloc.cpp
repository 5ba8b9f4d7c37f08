/*
 * Mirrors the settings repository as a bloc state, built at construction and rebuilt whole at each
 * change the repository announces. Events only write to the repository; their effect returns
 * through that announcement.
 */
#include "core/settings/settings_bloc.h"

namespace vantrel {

SettingsState SettingsState::fromRepository(const SettingsRepository& repository)
{
    return {repository.receiptFooterText(), repository.kitchenPrinterSettings()};
}

QString SettingsState::kitchenPrintMode(const QString& printerId) const
{
    return kitchenPrinterSettings.value(printerId).modeOrFull();
}

QStringList SettingsState::kitchenCategories(const QString& printerId) const
{
    // Gives an empty list both for an unknown printer and for one without a choice.
    return kitchenPrinterSettings.value(printerId).categories.value_or(QStringList{});
}

SettingsBloc::SettingsBloc(SettingsRepository& repository)
    : Bloc(SettingsState::fromRepository(repository)),
      repository_(repository),
      changes_(repository.changes().listen([this] { emit(SettingsState::fromRepository(repository_)); }))
{}

void SettingsBloc::handle(SettingsEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

} // namespace vantrel
