#pragma once

#include "features/menu/domain/category_model.h"

#include <QSet>

namespace vantrel::menu {

/// One menu in every form that the program reads. A worker builds it, so the UI thread only swaps a few pointers.
struct MenuCatalog {
    QList<CategoryModel> categoryModels;
    QList<CategoryEntity> categories;
    QList<ProductEntity> products;
    QStringList searchTexts;
    QSet<QString> outOfHoursIds;

    /// Whatever equals its counterpart in `previous`, from one product to a whole list, shares its memory.
    static MenuCatalog of(QList<CategoryModel> models, const MenuCatalog& previous);
};

} // namespace vantrel::menu
