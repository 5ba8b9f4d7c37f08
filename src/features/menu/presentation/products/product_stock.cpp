/*
 * Finds products by id and weighs their stock against the cart's lines, working only on what is
 * passed in.
 */
#include "features/menu/presentation/products/product_stock.h"

namespace vantrel::menu {

const ProductEntity* productWithId(const QList<ProductEntity>& products, const QString& id)
{
    // The pointer leads into `products` itself, so it is good only while that list lives
    // unchanged.
    const auto found = std::ranges::find(products, id, &ProductEntity::id);
    return found == products.end() ? nullptr : &*found;
}

int unitsInCart(const QList<cart::CartItemEntity>& lines, const QString& productId,
                std::optional<qsizetype> exceptIndex)
{
    int units = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // An index never equals an empty optional, so without `exceptIndex` no line is skipped.
        if (index != exceptIndex && lines[index].product.id == productId)
            units += lines[index].quantity;
    }
    return units;
}

std::optional<qint64> remainingStock(const ProductEntity& product, const QList<cart::CartItemEntity>& lines)
{
    const std::optional<qint64> stock = product.availableQuantity();
    if (!stock)
        return std::nullopt;
    // A stock of 5 with 7 units in the cart gives 0, not -2.
    return std::max<qint64>(*stock - unitsInCart(lines, product.id), 0);
}

Text availableQuantityLabel(qint64 count)
{
    return tr("availableQuantity").with("count", count);
}

} // namespace vantrel::menu
