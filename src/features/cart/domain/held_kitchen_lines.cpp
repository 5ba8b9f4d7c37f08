/*
 * Counts units by line key, so that sent and ordered amounts can be compared however the lines are
 * split.
 */
#include "features/cart/domain/held_kitchen_lines.h"

#include <algorithm>

namespace vantrel::cart::HeldKitchenLines {

KitchenSent of(const QList<CartItemEntity>& lines)
{
    KitchenSent units;
    for (const CartItemEntity& line : lines)
        units[line.lineKey()] += line.quantity;
    return units;
}

KitchenSent merge(KitchenSent sent, const QList<CartItemEntity>& lines)
{
    const KitchenSent ordered = of(lines);
    for (const auto& [key, units] : ordered.asKeyValueRange())
        sent[key] = std::max(sent.value(key), units);
    return sent;
}

QList<CartItemEntity> notYetSent(const QList<CartItemEntity>& lines, KitchenSent sent)
{
    QList<CartItemEntity> unsent;
    for (const CartItemEntity& line : lines) {
        // A key not yet there starts at 0, so its line is kept whole. With 2 sent, a line of 5
        // uses up those 2 and comes out as 3.
        int& remaining = sent[line.lineKey()];
        const int used = std::min(remaining, line.quantity);
        remaining -= used;
        if (line.quantity > used)
            unsent.append(line.copyWith(line.quantity - used));
    }
    return unsent;
}

} // namespace vantrel::cart::HeldKitchenLines
