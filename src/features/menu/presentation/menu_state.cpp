/*
 * Works out what the menu screens show from one copy of the menu state, without changing it.
 * Products pass through the branch, the menu hours, the selected category and the search, in that
 * order. The product lists and the counts share onSale, so they agree on what is sold now.
 * shownCategories checks the branch alone, because it needs the products out of hours to decide
 * what to hide.
 */
#include "features/menu/presentation/menu_state.h"

#include "core/utils/text.h"
#include "features/menu/domain/menu_repository.h"

#include <QSet>

#include <algorithm>

namespace vantrel::menu {
namespace {

/// The elements whose index passes; the very same list when all do.
template <typename T, typename Keep>
QList<T> keptOf(const QList<T>& list, Keep keep)
{
    // Indexes are gathered first, so nothing is copied until it is known that some element drops
    // out.
    QList<qsizetype> indexes;
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (keep(index))
            indexes.append(index);
    }
    if (indexes.size() == list.size())
        return list;

    QList<T> kept;
    kept.reserve(indexes.size());
    for (const qsizetype index : indexes)
        kept.append(list[index]);
    return kept;
}

// A product with no branch ids counts as sold everywhere, and with no current branch every product
// passes.
bool atBranch(const MenuState& state, const ProductEntity& product)
{
    return !state.currentBranchId || product.allBranchesAvailable || product.branchIds.isEmpty() ||
           product.branchIds.contains(*state.currentBranchId);
}

bool onSale(const MenuState& state, const ProductEntity& product)
{
    return atBranch(state, product) && !(state.hoursMarksOn && product.outOfHours);
}

/// Whether `text` holds `query`, which is not empty. Most texts lack the query's first letter, and looking for one
/// letter is far quicker than matching the whole query at each place: a keystroke looks through every dish on the menu.
bool holds(QStringView text, QStringView query)
{
    const QChar first = query.front();
    // The last place where the query still fits: for "roll" in "cheese roll" it is 11 - 4 = 7,
    // where the match is found. A query longer than the text makes it negative, so the loop does
    // not run and sliced() stays within bounds.
    const qsizetype last = text.size() - query.size();
    for (qsizetype at = text.indexOf(first); at >= 0 && at <= last; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at + 1, query.size() - 1) == query.sliced(1))
            return true;
    }
    return false;
}

} // namespace

QList<ProductEntity> MenuState::branchFilteredProducts() const
{
    return keptOf(allProducts, [this](qsizetype index) { return onSale(*this, allProducts[index]); });
}

QList<ProductEntity> MenuState::filteredProducts() const
{
    const QString query = searchFold(searchQuery);
    return keptOf(allProducts, [&](qsizetype index) { return shows(index, query); });
}

bool MenuState::shows(qsizetype index, const QString& foldedQuery) const
{
    const ProductEntity& product = allProducts[index];
    if (!onSale(*this, product) || (selectedCategoryId && !product.categoryIds.contains(*selectedCategoryId)))
        return false;
    // A product without a ready search text, when that list is shorter than the products, has its
    // text made on the spot.
    return foldedQuery.isEmpty() ||
           holds(index < searchTexts.size() ? searchTexts[index] : searchTextOf(product), foldedQuery);
}

QList<CategoryEntity> MenuState::shownCategories() const
{
    if (!hoursMarksOn)
        return categories;

    QSet<QString> inHours;
    QSet<QString> outOfHours;
    for (const ProductEntity& product : allProducts) {
        if (!atBranch(*this, product))
            continue;
        for (const QString& id : product.categoryIds)
            (product.outOfHours ? outOfHours : inHours).insert(id);
    }
    // One product within its hours keeps a category shown, however many others are out. A category
    // with no products at this branch is in neither set and stays as well.
    outOfHours.subtract(inHours);
    return keptOf(categories, [&](qsizetype index) { return !outOfHours.contains(categories[index].id); });
}

// Ignores the search and the selected category, so the count does not shrink as the user types.
int MenuState::productCountForCategory(const QString& categoryId) const
{
    return static_cast<int>(std::ranges::count_if(allProducts, [&](const ProductEntity& product) {
        return product.categoryIds.contains(categoryId) && onSale(*this, product);
    }));
}

} // namespace vantrel::menu
