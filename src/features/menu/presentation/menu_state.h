#pragma once

#include "features/menu/domain/menu_entities.h"

namespace vantrel::menu {

/// The lists are shared with the repository: copying a state copies no menu, and a view that filters nothing out gives
/// the very same list. Keep them const; a non-const loop over a shared list would copy it.
struct MenuState {
    QList<CategoryEntity> categories;
    QList<ProductEntity> allProducts;
    /// None is all categories.
    std::optional<QString> selectedCategoryId;
    QString searchQuery;
    bool isLoading = false;
    bool readFailed = false;
    bool taxActivated = false;
    std::optional<QString> currentBranchId;
    bool hasLoadedProducts = false;
    /// The server has said when the menu hours next change, so products marked out of hours are hidden.
    bool hoursMarksOn = false;
    /// `searchTextOf` each of `allProducts`, so that a keystroke folds only the query.
    QStringList searchTexts;

    /// The products sold at the branch and within their hours.
    QList<ProductEntity> branchFilteredProducts() const;
    /// Of those, the ones in the selected category that match the search.
    QList<ProductEntity> filteredProducts() const;
    /// Whether `filteredProducts` keeps `allProducts[index]`, for the search passed through `searchFold`.
    bool shows(qsizetype index, const QString& foldedQuery) const;
    /// The categories less those whose products are all out of hours.
    QList<CategoryEntity> shownCategories() const;
    int productCountForCategory(const QString& categoryId) const;

    bool operator==(const MenuState&) const = default;
};

} // namespace vantrel::menu
