#pragma once

#include "core/database/sql.h"
#include "features/menu/data/menu_hours_marks.h"
#include "features/menu/domain/category_model.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <vector>

// The menu as rows of the cache. All of this runs off the UI thread.

namespace vantrel::menu {

SqlRecord productColumns(const ProductEntity& product, const std::optional<QString>& branchId);
SqlRecord stockColumns(const ProductEntity& product, const std::optional<QString>& branchId);

/// The products whose rowids lie between the two arguments, both included, in their order, as
/// `listCachedProducts` reads them. `utf8` when the file keeps its texts as UTF-8: they are then read as those bytes.
QString cachedProductsQuery(bool utf8);

/// Products by the categories that list them, each list in the cache's order.
using ListedProducts = QHash<QString, QList<ProductEntity>>;

/// Hands each row of a result to the visitor, in order, without holding them all.
using CachedRowReader = std::function<void(const std::function<void(const SqlRow&)>&)>;

/// The products that `readRows` gives, each as soon as its row is read. Stock that was cached for another branch than
/// `branchId` is not trusted. Throws when a column that selling depends on is malformed.
ListedProducts listCachedProducts(const CachedRowReader& readRows, const std::optional<QString>& branchId,
                                  const QSet<QString>& outOfHours);

/// The categories in their order, each with what `parts`, in their order, list in it.
QList<CategoryModel> assembleCachedMenu(const SqlRows& categories, std::vector<ListedProducts> parts);

} // namespace vantrel::menu
