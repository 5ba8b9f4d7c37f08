#pragma once

#include "features/cart/domain/cart_item_entity.h"
#include "runtime/clock.h"

namespace vantrel::cart {

/// "5m ago", in the largest whole unit.
QString heldAgeText(Duration age, const QString& languageCode);

/// The first three products' names, and how many lines follow.
QString heldPreviewText(const QList<CartItemEntity>& lines, const QString& languageCode);

} // namespace vantrel::cart
