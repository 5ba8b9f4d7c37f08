#pragma once

#include "core/localization/text.h"
#include "features/cart/domain/cart_item_entity.h"

/// The cart takes any quantity; the views keep to the stock with these.
namespace vantrel::menu {

/// Null when there is none.
const ProductEntity* productWithId(const QList<ProductEntity>& products, const QString& id);
/// The product's units on all lines but the one at `exceptIndex`.
int unitsInCart(const QList<cart::CartItemEntity>& lines, const QString& productId,
                std::optional<qsizetype> exceptIndex = {});
/// What may still be added to these lines; none is unlimited.
std::optional<qint64> remainingStock(const ProductEntity& product, const QList<cart::CartItemEntity>& lines);
Text availableQuantityLabel(qint64 count);

} // namespace vantrel::menu
