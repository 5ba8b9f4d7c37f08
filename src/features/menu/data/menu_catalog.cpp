/*
 * Builds the derived lists of a menu while reusing the memory of the previous one. Equal products
 * and then equal categories are replaced by their earlier copies, and the flat lists are taken
 * over whole when nothing in them changed. This rests on Qt's implicit sharing: assigning an equal
 * older value makes both point to the same data.
 */
#include "features/menu/data/menu_catalog.h"

#include "features/menu/domain/menu_repository.h"

#include <QHash>

namespace vantrel::menu {
namespace {

template <typename Record>
using IndexById = QHash<QString, const Record*>;

// The pointers lead into `records`, which must outlive the index and stay unmodified.
template <typename Record>
IndexById<Record> indexById(const QList<Record>& records)
{
    IndexById<Record> index;
    index.reserve(records.size());
    for (const Record& record : records)
        index.insert(record.id, &record);
    return index;
}

template <typename Record>
void shareUnchanged(QList<Record>& records, const IndexById<Record>& previous)
{
    for (Record& record : records) {
        if (const Record* known = previous.value(record.id); known && *known == record)
            record = *known;
    }
}

template <typename List>
List keepUnchanged(const List& previous, List fresh)
{
    return fresh == previous ? previous : fresh;
}

QList<ProductEntity> distinctProductsOf(const QList<CategoryModel>& categories)
{
    qsizetype listed = 0;
    for (const CategoryModel& category : categories)
        listed += category.products.size();
    QList<ProductEntity> products;
    products.reserve(listed);
    QSet<QString> seen;
    seen.reserve(listed);
    for (const CategoryModel& category : categories) {
        for (const ProductEntity& product : category.products) {
            const qsizetype known = seen.size();
            // The set grows only for a new id: a product in two categories is added as the size
            // goes from 0 to 1, then skipped as it stays 1.
            if (seen.insert(product.id); seen.size() > known)
                products.append(product);
        }
    }
    return products;
}

} // namespace

MenuCatalog MenuCatalog::of(QList<CategoryModel> models, const MenuCatalog& previous)
{
    if (models == previous.categoryModels)
        return previous;

    // The first menu read has nothing to share with.
    if (!previous.products.isEmpty()) {
        const auto knownProducts = indexById(previous.products);
        // Shares single products even in a category that changed elsewhere and so cannot be shared
        // whole.
        for (CategoryModel& category : models)
            shareUnchanged(category.products, knownProducts);
    }
    if (!previous.categoryModels.isEmpty())
        shareUnchanged(models, indexById(previous.categoryModels));

    MenuCatalog catalog{
        .categoryModels = models,
        .categories = QList<CategoryEntity>(models.cbegin(), models.cend()),
        .products = keepUnchanged(previous.products, distinctProductsOf(models)),
    };
    catalog.searchTexts.reserve(catalog.products.size());
    // `searchTexts` gets one entry per product in the same order, so one index fits both lists.
    for (const ProductEntity& product : std::as_const(catalog.products)) {
        catalog.searchTexts.append(searchTextOf(product));
        if (product.outOfHours)
            catalog.outOfHoursIds.insert(product.id);
    }
    catalog.searchTexts = keepUnchanged(previous.searchTexts, catalog.searchTexts);
    return catalog;
}

} // namespace vantrel::menu
