#include "features/orders/presentation/order_source_chip.h"

#include "features/orders/presentation/order_labels.h"
#include "shared/ui.h"

namespace vantrel::orders {
namespace {

Node buildChip(const std::optional<QString>& source, const std::optional<QString>& type)
{
    const bool online = source == "menu";
    const bool hasSource = online || source == "cashier";
    const std::optional<QString> typeKey = orderTypeKey(type);
    if (!hasSource && !typeKey)
        return {};

    const Color ink = online ? AppColors::info : hasSource ? AppColors::iconColor : AppColors::labelColor;
    const Color fill = online ? AppColors::infoBg : hasSource ? AppColors::accentBg : AppColors::subtleBg;
    const Group row = Row{}.spacing(4);
    Text spoken;
    const auto addPart = [&](Icons icon, const Text& text, int weight, const QString& name) {
        const Node label =
            Label{text, {.role = TextRole::caption, .weight = weight, .color = ink, .maxLines = 1}}.named(name);
        // Only the type gives up width to its neighbours, so in a tight spot the source stays whole.
        row.add(Icon{icon, 14_sp, ink}).add(name == "type" ? label.expanded() : label);
        spoken = spoken + " " + text;
    };

    if (hasSource)
        addPart(online ? Icons::language : Icons::pointOfSale, tr(online ? "menu" : "cashier"), 700, "source");
    if (hasSource && typeKey)
        row.add(Box{{.fill = ink.withAlpha(0.5), .radius = fullyRounded}}.size(3).padding(2, 0));
    if (typeKey)
        addPart(orderTypeIcon(type), tr(*typeKey), 600, "type");

    const Node chip = row.padding(10_w, 4).decorated({.fill = fill, .radius = fullyRounded});
    bind(chip.widget(), [widget = chip.widget(), spoken] { widget->setAccessibleName(spoken().trimmed()); });
    return chip;
}

} // namespace

OrderSourceChip::OrderSourceChip(const std::optional<QString>& source, const std::optional<QString>& type)
    : Node(buildChip(source, type))
{}

} // namespace vantrel::orders
