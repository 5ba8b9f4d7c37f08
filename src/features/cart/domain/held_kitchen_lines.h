#pragma once

#include "features/cart/domain/held_order.h"

/// Counts what the kitchen has seen of a held order, so that it sees each unit once.
namespace vantrel::cart::HeldKitchenLines {

KitchenSent of(const QList<CartItemEntity>& lines);
/// The counts once these lines are sent. A count never goes down.
KitchenSent merge(KitchenSent sent, const QList<CartItemEntity>& lines);
/// The lines less the units already sent; of lines with one key, the earlier uses the count up first.
QList<CartItemEntity> notYetSent(const QList<CartItemEntity>& lines, KitchenSent sent);

} // namespace vantrel::cart::HeldKitchenLines
