/*
 * Indexes the menu's products by id and by both names, then uses the indexes to sort out which
 * order lines a station prints. They hold plain pointers into categories_, so that list must stay
 * unchanged for as long as they are used.
 */
#include "features/printer/data/operations/kitchen_line_products.h"

#include <algorithm>

namespace vantrel::printer {

KitchenLineProducts::KitchenLineProducts(const QList<menu::CategoryModel>& categories) : categories_(categories)
{
    // An empty name is no name: it must not match every line that has none.
    const auto keepFirst = [](Index& index, const QString& key, const menu::ProductEntity& product) {
        if (!key.isEmpty() && !index.contains(key))
            index.insert(key, &product);
    };
    // Walks the member, not the parameter: the pointers must lead into the list that this object
    // keeps.
    for (const menu::CategoryModel& category : categories_) {
        for (const menu::ProductEntity& product : category.products) {
            keepFirst(byId_, product.id, product);
            keepFirst(byNameAR_, product.nameAR, product);
            keepFirst(byNameEN_, product.nameEN, product);
        }
    }
}

const menu::ProductEntity* KitchenLineProducts::of(const orders::OrderItemModel& line) const
{
    // A missing id looks up the empty key, which is never indexed, and so falls through to the
    // names.
    if (const auto* product = byId_.value(line.productId.value_or("")))
        return product;
    if (const auto* product = byNameAR_.value(line.nameAR.value_or("")))
        return product;
    return byNameEN_.value(line.nameEN.value_or(""));
}

QList<orders::OrderItemModel> KitchenLineProducts::linesFor(QList<orders::OrderItemModel> lines,
                                                            const QStringList& categoryIds) const
{
    if (categoryIds.isEmpty())
        return lines;

    const auto isWanted = [&](const QString& categoryId) { return categoryIds.contains(categoryId); };
    lines.removeIf([&](const orders::OrderItemModel& line) {
        const menu::ProductEntity* product = of(line);
        // A known product without any category is removed too, since none_of is true for an empty
        // list.
        return product && std::ranges::none_of(product->categoryIds, isWanted);
    });
    return lines;
}

} // namespace vantrel::printer
