/*
 * Builds the printer screen: a bar with a centred title and a log button above the settings body,
 * which takes the remaining space. It subscribes to the bloc for feedback toasts before it
 * arranges for the start event to be added, so feedback caused by that start is not missed.
 */
#include "features/settings/presentation/printers/printer_settings_screen.h"

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/dialogs/log_dialog.h"
#include "features/settings/presentation/printers/printer_settings_body.h"
#include "shared/ui.h"

namespace vantrel::settings {

PrinterSettingsScreen::PrinterSettingsScreen(const PrinterRoles& allowedRoles, const QString& titleKey,
                                             std::optional<Length> maxWidth)
{
    const Node viewLog =
        AppIconButton{{.icon = Icons::articleOutlined, .tooltip = tr("printerViewLog"), .onPressed = [this] {
                           showLogDialog(this);
                       }}};
    const Label centredTitle{tr(titleKey), {.role = TextRole::title, .align = Align::center, .maxLines = 1}};
    Column{
        AppScreenBar{
            {.titleTrailing = centredTitle.expanded().named("printersTitle"), .actions = {viewLog.named("viewLog")}}},
        Node{new PrinterSettingsBody(allowedRoles, maxWidth)}.expanded(),
    }
        .attachTo(this);

    showFeedback();
    onceShown([] { BlocScope::of<printer::PrinterBloc>().add(printer::PrinterStarted{}); });
}

void PrinterSettingsScreen::showFeedback()
{
    const auto& bloc = BlocScope::of<printer::PrinterBloc>();
    // Starting from the current feedback keeps a message that was there before the screen opened
    // from being toasted again.
    bloc.stream().listen(this, [this, shown = bloc.state().feedback](const printer::PrinterState& state) mutable {
        // The exchange stores the new feedback and yields the previous one, so a state that
        // changed something else repeats no toast.
        if (std::exchange(shown, state.feedback) == state.feedback || !state.feedback)
            return;
        if (state.feedback->success)
            AppToast::success(this, tr(state.feedback->messageKey));
        else
            AppToast::error(this, tr(state.feedback->messageKey));
    });
}

} // namespace vantrel::settings
