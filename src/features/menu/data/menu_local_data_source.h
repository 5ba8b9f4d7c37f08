#pragma once

#include "core/database/database_helper.h"
#include "features/menu/data/menu_hours_marks.h"
#include "features/menu/data/menu_rows.h"
#include "features/menu/domain/category_model.h"

namespace vantrel::menu {

/// The last menu read, for selling offline. It holds one branch at a time.
class MenuLocalDataSource {
public:
    explicit MenuLocalDataSource(DatabaseHelper& db) : db_(db) {}

    /// Replaces the whole cache, or leaves it as it was.
    Task<> cacheMenu(QList<CategoryModel> categories, std::optional<QString> branchId);
    /// Updates only the stock of the products that are cached.
    Task<> cacheStock(QList<CategoryModel> categories, std::optional<QString> branchId);
    /// The cached menu as it is stored, for `assembleCachedMenu`; no categories when nothing is cached.
    Task<CachedMenuRows> loadCachedRows(std::optional<QString> branchId);
    /// Ends once the database has done what was asked of it before.
    Task<> afterQueuedWork();

    Task<> saveHoursMarks(std::optional<MenuHoursMarks> marks);
    Task<std::optional<MenuHoursMarks>> loadHoursMarks(QString branchId);

private:
    DatabaseHelper& db_;
};

} // namespace vantrel::menu
