#pragma once

#include "features/menu/domain/menu_entities.h"

class QPainter;

namespace vantrel::menu {

/// A dish's picture, name, price and stock, veiled when the branch has run out of it.
void paintProductCard(QPainter& painter, const QRectF& area, const ProductEntity& product,
                      const std::optional<QString>& branchId);
/// The same, for a screen reader.
QString describeProduct(const ProductEntity& product, const std::optional<QString>& branchId);

} // namespace vantrel::menu
