/*
 * Lets the user choose between the point of sale and the kitchen display as the source of kitchen
 * tickets. The card keeps no choice of its own: `source` reads the settings, and the selection,
 * hint and border colour are worked out from it. A tap goes to `choose`, which asks for
 * confirmation where needed and then writes the setting.
 */
#include "features/settings/presentation/printers/kitchen_print_source_card.h"

#include "features/printer/domain/kitchen_print_policy.h"
#include "features/settings/presentation/building_blocks.h"

namespace vantrel::settings {

using printer::KitchenPrintPolicy;

KitchenPrintSourceCard::KitchenPrintSourceCard()
{
    setObjectName("kitchenPrintSource");
    const auto onDisplay = [this] { return source() == KitchenPrintPolicy::kds; };
    const auto hint = [onDisplay]() -> QString {
        return onDisplay() ? tr("kitchenPrintSourceKdsHint") : tr("kitchenPrintSourcePosHint");
    };
    Decoration surface = AppDecor::card();
    // The warning colour stays for as long as the kitchen display is chosen, not just while the
    // question is open.
    surface.border = [onDisplay] { return onDisplay() ? AppColors::warning : AppColors::borderColor; };

    Column{
        SettingsHeading{{.icon = Icons::altRoute, .title = tr("kitchenPrintSource"), .subtitle = hint}},
        ChoiceGroup{tr("kitchenPrintSource"),
                    SettingsModeRow{
                        option(KitchenPrintPolicy::pos, tr("kitchenPrintSourcePos"), Icons::pointOfSale),
                        option(KitchenPrintPolicy::kds, tr("kitchenPrintSourceKds"), Icons::desktopWindowsOutlined)}},
    }
        .spacing(14)
        .padding(16)
        .decorated(surface)
        .attachTo(this);
}

Node KitchenPrintSourceCard::option(const QString& value, Text label, Icons icon)
{
    return SettingsModeButton{{.label = std::move(label),
                               .icon = icon,
                               .selected = [this, value] { return source() == value; },
                               .onTap = [this, value] { choose(value); }}}
        .named("source_" + value);
}

// `value` is taken by value because the coroutine may be suspended at the question, when a
// reference could have lost its target.
Action KitchenPrintSourceCard::choose(QString value)
{
    // A tap on the option already chosen neither asks nor writes.
    if (value == source())
        co_return;
    // Only the change to the kitchen display is confirmed; going back to the point of sale takes
    // effect at once.
    if (value == KitchenPrintPolicy::kds) {
        const AppDialog::Question warning{.title = tr("kitchenPrintSource"),
                                          .message = tr("kitchenPrintSourceKdsWarning"),
                                          .icon = Icons::warningAmberRounded,
                                          .accentColor = AppColors::warning};
        // Dismissing the question counts as a refusal and leaves the setting as it was.
        if (co_await AppDialog::confirm(this, warning) != true)
            co_return;
    }
    spawn(settings_.setKitchenPrintSource(value));
}

} // namespace vantrel::settings
