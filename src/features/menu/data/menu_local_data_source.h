#pragma once

#include "core/database/database_helper.h"
#include "features/menu/data/menu_catalog.h"
#include "features/menu/data/menu_hours_marks.h"
#include "features/menu/data/menu_rows.h"
#include "features/menu/domain/category_model.h"

namespace vantrel::menu {

/// A cached menu and the branch that it was read for: its stock and hours hold for that branch only.
struct CachedCatalog {
    std::optional<QString> branchId;
    MenuCatalog catalog;
    /// Those saved for that branch, read with it.
    std::optional<MenuHoursMarks> hoursMarks;
};

/// The last menu read, for selling offline. It holds one branch at a time.
class MenuLocalDataSource {
public:
    explicit MenuLocalDataSource(DatabaseHelper& db) : db_(db) {}

    /// Replaces the whole cache, or leaves it as it was.
    Task<> cacheMenu(QList<CategoryModel> categories, std::optional<QString> branchId);
    /// Updates only the stock of the products that are cached.
    Task<> cacheStock(QList<CategoryModel> categories, std::optional<QString> branchId);
    /// The cached menu for `branchId`, put together on a worker as `MenuCatalog::of(…, previous)`; without categories
    /// when nothing is cached.
    Task<CachedCatalog> loadCachedCatalog(std::optional<QString> branchId, MenuCatalog previous);
    /// The same for the branch whose stock the cache holds, so that it can be read before the branch is settled.
    Task<CachedCatalog> loadStoredCatalog(MenuCatalog previous);

    Task<> saveHoursMarks(std::optional<MenuHoursMarks> marks);

private:
    Task<CachedCatalog> loadCatalog(std::function<std::optional<QString>(SqlConnection&)> branchOf,
                                    MenuCatalog previous);

    DatabaseHelper& db_;
};

} // namespace vantrel::menu
