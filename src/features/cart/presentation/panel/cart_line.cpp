/*
 * Builds one cart row: dish, choices, note and price, then a quantity stepper and a delete key,
 * all within a swipe-to-remove wrapper. The texts and numbers are closures over the line property,
 * so a row can show another line without being built again. The stepper, the delete key and the
 * swipe end in the callbacks of the options, and the row shows a new quantity once the property
 * has it.
 */
#include "features/cart/presentation/panel/cart_line.h"

#include "features/cart/presentation/panel/panel_type.h"
#include "features/cart/presentation/panel/swipe_to_remove.h"
#include "shared/ui.h"
#include "shared/widgets/quantity_stepper.h"

namespace vantrel::cart {
namespace {

// Used for both the row's surface and the swipe wrapper, so that their corners match.
constexpr Length radius = 10;

// Options come first, group by group, and then the addons. The names are looked up in the language
// current at the time of the call.
QString choicesOf(const CartItemEntity& line)
{
    QStringList names;
    for (qsizetype group = 0; group < line.selectedOptions.size(); ++group) {
        for (const menu::OptionItemEntity& option : line.pickedOptions(group))
            names.append(option.getName(languageCode()));
    }
    for (const menu::AddonEntity& addon : line.pickedAddons())
        names.append(addon.getName(languageCode()));
    return dotted(names);
}

Text dishOf(const Prop<CartItemEntity>& line)
{
    return [line] { return line().product.getName(languageCode()); };
}

// The choices and the note take part only while they have text. The price reads both properties,
// so a change of payment type prices the line anew even if the line itself stays the same.
Node description(const Prop<CartItemEntity>& line, const Prop<QString>& paymentType)
{
    const Text choices = [line] { return choicesOf(line()); };
    const Text note = [line] { return line().noteKey(); };
    return Column{
        Label{dishOf(line), {.weight = 600, .maxLines = 1}},
        Label{choices, {.size = panelType(12), .color = AppColors::secondaryText}}
            .visible([choices] { return !choices().isEmpty(); })
            .named("choices"),
        Row{Icon{Icons::editNote, 16_sp, AppColors::warning},
            Label{note, {.size = panelType(12), .color = AppColors::warning, .maxLines = 2}}.expanded()}
            .spacing(4)
            .align(Align::start)
            .visible([note] { return !note().isEmpty(); })
            .named("note"),
        Label{[=] { return money(line().totalPriceOn(paymentType())); },
              {.size = panelType(13), .weight = 700, .color = AppColors::accent, .maxLines = 1}}
            .named("lineTotal"),
    };
}

// Sends the quantity wanted, not a step: at 3, plus sends 4 and minus sends 2. The quantity is
// read at the tap, so two taps before the property changes both ask for the same number.
Node stepper(const CartLine::Options& o)
{
    const Prop<int> quantity = [line = o.line] { return line().quantity; };
    // Copied, because the callbacks outlive this call, while the options are only a reference.
    const auto set = o.onQuantity;
    return AppQuantityStepper{{.quantity = quantity,
                               .max = o.maxQuantity,
                               .deleteAtOne = true,
                               .onIncrement = [=] { set(quantity() + 1); },
                               .onDecrement = [=] { set(quantity() - 1); },
                               .onSet = set,
                               .subject = dishOf(o.line)}};
}

Node content(const CartLine::Options& o)
{
    const AppIconButton remove{{.icon = Icons::closeRounded,
                                .tooltip = actingOn(tr("delete"), dishOf(o.line)),
                                .style = AppIconButtonStyle::ghost,
                                .size = 36,
                                .iconSize = 18_sp,
                                .onPressed = o.onRemove}};
    return Row{description(o.line, o.paymentType).padding({.end = 6}).expanded(), stepper(o), remove.named("remove")}
        .spacing(2)
        .padding({.start = 12, .top = 7, .end = 4, .bottom = 7})
        .decorated({.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = radius});
}

} // namespace

// The name is taken from the line once, at construction, and does not follow the property. Whoever
// fills a built row with another line has to rename it, as CartLines::lineFor() does. Two lines of
// one product with different choices share a name.
CartLine::CartLine(const Options& options)
    : Node(SwipeToRemove{content(options), radius, options.onRemove}.named("line_" + options.line().product.id))
{}

} // namespace vantrel::cart
