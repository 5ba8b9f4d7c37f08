/*
 * Shows a field that looks like an input but opens a menu of options when tapped. The field keeps
 * no choice of its own: it looks up the label for `chosenId` among the current options, and a pick
 * goes out through `onPicked`. `showPicker` opens the menu and waits for it, and the rows built by
 * `pickRow` close it with their option's id as the result.
 */
#include "features/checkout/presentation/dialog/picker_field.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

// For the colour, being chosen outranks being disabled, while the strike-through depends on
// `enabled` alone. A chosen option that has become unavailable therefore shows both.
Node pickRow(const PickOption& option, bool chosen, const Closer<QString>& close)
{
    const Color resting = option.enabled ? AppColors::titleColor : AppColors::placeholder;
    const Color ink = chosen ? AppColors::onFill(AppColors::accent) : resting;
    const TextStyle style{.weight = chosen ? 700 : 500, .color = ink, .maxLines = 1, .strikeOut = !option.enabled};
    const Node row =
        Tappable{{.label = option.label,
                  .enabled = option.enabled,
                  .selected = chosen,
                  .decoration = {.fill = chosen ? AppColors::accent : AppColors::transparent, .radius = 10},
                  .ink = ink,
                  .onTap = close.with(option.id)},
                 Row{Icon{option.icon, 18_sp, ink}, Label{option.label, style}.expanded(),
                     chosen ? Icon{Icons::check, 18_sp, ink} : Node{}}
                     .spacing(10)
                     .padding(12, 0)}
            .minHeight(46)
            .named("pick:" + option.id);
    return chosen ? revealed(row) : row;
}

Node pickList(const QList<PickOption>& options, const std::optional<QString>& chosenId, const Closer<QString>& close)
{
    const Group rows = Column{}.spacing(2);
    // An empty `chosenId` equals no option's id, so no row is marked then.
    for (const PickOption& option : options)
        rows.add(pickRow(option, option.id == chosenId, close));
    return Column{Scroll{rows}.expanded()}.padding(6).maxHeight(360_h);
}

} // namespace

PickerField::PickerField(Options options) : options_(std::move(options))
{
    const Text value = [this] { return chosenLabel().value_or(options_.placeholder); };
    // Pairs two colours into a function that asks `enabled` at each reading. The fill and both
    // icons use it, so they turn grey together when the field is disabled, as the table field is
    // before a floor is chosen.
    const auto whileEnabled = [this](Color enabled, Color disabled) {
        return [=, this] { return options_.enabled() ? enabled : disabled; };
    };
    const TextStyle style{.weight = 500,
                          .color = [this] { return chosenLabel() ? AppColors::titleColor : AppColors::placeholder; },
                          .maxLines = 1};
    // Starts from the shared input look and replaces just the fill, so the rest of the decoration
    // stays in line with other inputs.
    Decoration surface = AppDecor::input();
    surface.fill = whileEnabled(AppColors::cardColor, AppColors::subtleBg);

    const Node content =
        Row{Icon{options_.icon, 20_sp, whileEnabled(AppColors::iconColor, AppColors::placeholder)},
            Label{value, style}.expanded(),
            Icon{Icons::keyboardArrowDown, 22_sp, whileEnabled(AppColors::secondaryText, AppColors::placeholder)}}
            .spacing(8)
            .padding(12, 0);
    const Node field = Tappable{{.label = options_.label + ": " + value,
                                 .enabled = options_.enabled,
                                 .decoration = surface,
                                 .onTap = [this] { showPicker(); }},
                                content};
    labelled(options_.label, field.height(48_h).named(options_.name)).attachTo(this);
}

// Searches the current options instead of remembering a label, so a renamed option shows its new
// name. No id, or one that is no longer in the list, gives nothing, and the field falls back to
// its placeholder and the placeholder colour.
std::optional<QString> PickerField::chosenLabel() const
{
    for (const PickOption& option : options_.options()) {
        if (option.id == options_.chosenId())
            return option.label;
    }
    return std::nullopt;
}

Action PickerField::showPicker()
{
    // The menu may outlast this field, so it shows the options as they are now.
    const auto list = [options = options_.options(), chosen = options_.chosenId()](const Closer<QString>& close) {
        return pickList(options, chosen, close);
    };
    // Finds the tappable part by the name the constructor gave it, so that the menu is tied to the
    // field and not to the whole view with its caption. The two names must stay the same.
    QWidget* const field = findChild<QWidget*>(options_.name);
    // A menu closed without a pick gives an empty result and leaves the owner's choice alone.
    // Picking the option already chosen does call `onPicked` again, with the same id.
    if (const auto picked = co_await showMenu<QString>(field, {.name = "picker"}, list))
        options_.onPicked(*picked);
}

} // namespace vantrel::checkout
