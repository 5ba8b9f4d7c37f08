#pragma once

#include "core/database/sql.h"
#include "features/menu/data/menu_hours_marks.h"
#include "features/menu/domain/category_model.h"

#include <QSet>

// The menu as rows of the cache. All of this runs off the UI thread.

namespace vantrel::menu {

SqlRecord productColumns(const ProductEntity& product, const std::optional<QString>& branchId);
SqlRecord stockColumns(const ProductEntity& product, const std::optional<QString>& branchId);

/// The products as `assembleCachedMenu` reads them. `utf8` when the file keeps its texts as UTF-8: they are then read
/// as those bytes.
QString cachedProductsQuery(bool utf8);

struct CachedMenuRows {
    SqlRows categories;
    SqlRows products;
    /// The branch that the menu is wanted for.
    std::optional<QString> branchId;
    QSet<QString> outOfHours;
    /// Where `outOfHours` comes from.
    std::optional<MenuHoursMarks> hoursMarks;
};

/// Throws when a column that selling depends on is malformed.
QList<CategoryModel> assembleCachedMenu(const CachedMenuRows& rows);

} // namespace vantrel::menu
