/*
 * Records picks as positions in the product's own lists, with one list of picks per option group
 * and one for the add-ons. `toggle` asks `canToggle` first, and a newly added pick ends with the
 * quantity being fitted to what is now allowed.
 */
#include "features/menu/presentation/products/product_picks.h"

#include "shared/widgets/quantity_pad.h"

namespace vantrel::menu {

ProductPicks::ProductPicks(ProductEntity product, std::optional<qint64> stockCap)
    : line_{.product = std::move(product)}, stockCap_(stockCap)
{
    // One list of picks per group, so that a group's index is valid in both lists.
    line_.selectedOptions.resize(line_.product.optionGroups.size());
}

int ProductPicks::maxQuantity() const
{
    QList<MenuChoice> picked = line_.pickedAddons();
    for (qsizetype group = 0; group < line_.selectedOptions.size(); ++group)
        picked += line_.pickedOptions(group);

    auto most = static_cast<double>(std::min<qint64>(stockCap_.value_or(unlimitedQuantity), unlimitedQuantity));
    for (const MenuChoice& choice : picked)
        most = std::min(most, choice.quantity.value_or(most));
    // The cast drops fractions: a cap of 5 and a pick with 2.5 left give 2. The floor of 1 also
    // keeps the bounds of the clamp in `setQuantity` in order.
    return std::max(static_cast<int>(most), 1);
}

bool ProductPicks::isPicked(Slot slot) const
{
    return picksBeside(slot).contains(slot.index);
}

bool ProductPicks::canToggle(Slot slot) const
{
    // A pick can be taken back whatever the limit or the stock says.
    if (isPicked(slot))
        return true;
    const ProductEntity& product = line_.product;
    const QList<MenuChoice>& choices = slot.group ? product.optionGroups[*slot.group].options : product.addons;
    const std::optional<int> limit = limitAt(slot);
    // With a limit of 3, two picks leave room and three don't. A limit of 1 passes even when
    // taken, because `toggle` clears the old pick.
    return choices[slot.index].covers(1) && (!limit || limit == 1 || picksBeside(slot).size() < *limit);
}

void ProductPicks::toggle(Slot slot)
{
    if (!canToggle(slot))
        return;
    QList<int>& picks = slot.group ? line_.selectedOptions[*slot.group] : line_.selectedAddons;
    if (picks.removeOne(slot.index))
        return;
    if (limitAt(slot) == 1)
        picks.clear();
    picks.append(slot.index);
    // The new pick may cover fewer units: a quantity of 4 drops to 2 if it has only 2.
    setQuantity(line_.quantity);
}

void ProductPicks::setQuantity(int quantity)
{
    line_.quantity = std::clamp(quantity, 1, maxQuantity());
}

const QList<int>& ProductPicks::picksBeside(Slot slot) const
{
    return slot.group ? line_.selectedOptions[*slot.group] : line_.selectedAddons;
}

std::optional<int> ProductPicks::limitAt(Slot slot) const
{
    return slot.group ? line_.product.optionGroups[*slot.group].limit : std::nullopt;
}

} // namespace vantrel::menu
