/*
 * Shows an order's source and type as one rounded chip. orderSourceLook chooses the parts and
 * colours without creating any widget, so a painting view can use the same choice. buildChip turns
 * that look into a row and collects the part texts for the accessible name. The chip's constructor
 * passes both values straight to buildChip, and an unknown pair leaves it an empty node.
 */
#include "features/orders/presentation/order_source_chip.h"

#include "features/orders/presentation/order_labels.h"
#include "shared/ui.h"

namespace vantrel::orders {
namespace {

Node buildChip(const std::optional<QString>& source, const std::optional<QString>& type)
{
    const std::optional<OrderSourceLook> look = orderSourceLook(source, type);
    if (!look)
        return {};

    const Color ink = look->ink;
    const Group row = Row{}.spacing(4);
    // Collects the texts of the parts as they are added, each with a blank before it; the blank at
    // the front is trimmed when the name is set.
    Text spoken;
    const auto addPart = [&](const OrderSourceLook::Part& part, const QString& name) {
        const Text text = tr(part.key);
        const Node label =
            Label{text, {.role = TextRole::caption, .weight = part.weight, .color = ink, .maxLines = 1}}.named(name);
        // Only the type gives up width to its neighbours, so in a tight spot the source stays whole.
        row.add(Icon{part.icon, 14_sp, ink}).add(name == "type" ? label.expanded() : label);
        spoken = spoken + " " + text;
    };

    if (look->source)
        addPart(*look->source, "source");
    // The dot separates two parts, so it is left out when the chip has just one.
    if (look->source && look->type)
        row.add(Box{{.fill = ink.withAlpha(0.5), .radius = fullyRounded}}.size(3).padding(2, 0));
    if (look->type)
        addPart(*look->type, "type");

    const Node chip = row.padding(10_w, 4).decorated({.fill = look->fill, .radius = fullyRounded});
    // The name is set inside a binding that calls spoken, rather than once from a finished string,
    // so it can follow the translated texts. The texts are captured by value because the local
    // variable ends with this function.
    bind(chip.widget(), [widget = chip.widget(), spoken] { widget->setAccessibleName(spoken().trimmed()); });
    return chip;
}

} // namespace

std::optional<OrderSourceLook> orderSourceLook(const std::optional<QString>& source, const std::optional<QString>& type)
{
    const bool online = source == "menu";
    const bool hasSource = online || source == "cashier";
    const std::optional<QString> typeKey = orderTypeKey(type);
    // One known half is enough: an unknown source with the type "pickup" still gives a chip, with
    // the type alone.
    if (!hasSource && !typeKey)
        return std::nullopt;
    // The source decides the colours, and the type has no say: "menu" gets the info pair,
    // "cashier" the accent background, and a chip without a known source the subtle one.
    OrderSourceLook look{
        .ink = online      ? AppColors::info
               : hasSource ? AppColors::iconColor
                           : AppColors::labelColor,
        .fill = online      ? AppColors::infoBg
                : hasSource ? AppColors::accentBg
                            : AppColors::subtleBg,
    };
    // For "menu" with "delivery" this sets the language icon and the key "menu" at weight 700, and
    // the type follows at 600, so the source stands out.
    if (hasSource)
        look.source = {online ? Icons::language : Icons::pointOfSale, online ? "menu" : "cashier", 700};
    if (typeKey)
        look.type = {orderTypeIcon(type), *typeKey, 600};
    return look;
}

OrderSourceChip::OrderSourceChip(const std::optional<QString>& source, const std::optional<QString>& type)
    : Node(buildChip(source, type))
{}

} // namespace vantrel::orders
