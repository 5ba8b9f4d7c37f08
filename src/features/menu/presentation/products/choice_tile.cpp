/*
 * Draws a choice as a tappable row of a mark, a name and a line of detail. The mark, the ink and
 * the surface read `picked` or `enabled` through closures and blends, while the detail is settled
 * once, from the choice as it is when the tile is built. The tile keeps no state of its own: a tap
 * only calls `onTap`, and the look changes when the owner's `picked` does.
 */
#include "features/menu/presentation/products/choice_tile.h"

#include "shared/ui.h"

namespace vantrel::menu {
namespace {

Node mark(const ChoiceTile::Options& o)
{
    const Icons on = o.isOneOfMany ? Icons::radioButtonChecked : Icons::checkBox;
    const Icons off = o.isOneOfMany ? Icons::radioButtonUnchecked : Icons::checkBoxOutlineBlank;
    return Icon{[=, picked = o.picked] { return picked() ? on : off; }, 22,
                [picked = o.picked] { return picked() ? AppColors::accent : AppColors::placeholder; }};
}

Node detail(const MenuChoice& choice)
{
    // Stock is tested before price, so a choice that can't cover one unit shows no surcharge.
    if (!choice.covers(1))
        return Label{tr("outOfStock"), {.size = 12.5, .weight = 600, .color = AppColors::danger, .maxLines = 1}};
    if (choice.price == 0)
        return {};
    // Only a positive price gets the plus sign; a negative one goes to `money` as it is.
    return Label{(choice.price > 0 ? "+ " : "") + money(choice.price),
                 {.size = 12.5, .weight = 600, .color = AppColors::accent, .maxLines = 1}};
}

Node tile(const ChoiceTile::Options& o)
{
    const auto ink = [enabled = o.enabled] { return enabled() ? AppColors::titleColor : AppColors::placeholder; };
    const Node name =
        Label{localName(o.choice.nameAR, o.choice.nameEN), {.size = 14, .weight = 600, .color = ink, .maxLines = 2}};
    const Decoration surface{.fill = Motion::blend(o.picked, AppColors::subtleBg, AppColors::accentBg),
                             .border = Motion::blend(o.picked, AppColors::borderColor, AppColors::accent),
                             .radius = 12};
    return Tappable{{.enabled = o.enabled, .selected = o.picked, .decoration = surface, .onTap = o.onTap},
                    Row{mark(o), Column{name, detail(o.choice)}.expanded()}.spacing(8).padding(10, 6)}
        .minHeight(52);
}

} // namespace

ChoiceTile::ChoiceTile(const Options& options) : Node(tile(options)) {}

} // namespace vantrel::menu
