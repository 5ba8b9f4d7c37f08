#include "features/menu/data/menu_local_data_source.h"

#include "core/settings/stored_keys.h"
#include "features/menu/data/menu_rows.h"
#include "features/menu/data/sync_meta.h"

namespace vantrel::menu {
namespace {

void insertCategory(SqlConnection& db, const CategoryEntity& category, const std::optional<QString>& branchId)
{
    db.insert("categories", {{"id", category.id}, {"name_ar", category.nameAR}, {"name_en", category.nameEN}});
    for (const ProductEntity& product : category.products) {
        db.insert("products", productColumns(product, branchId), OnConflict::Replace);
        for (const QString& categoryId : product.categoryIds) {
            db.insert("product_categories", {{"product_id", product.id}, {"category_id", categoryId}},
                      OnConflict::Replace);
        }
    }
}

std::optional<MenuHoursMarks> readHoursMarks(SqlConnection& db, const QString& branchId)
{
    const auto stored = json::tryParse(readSyncMeta(db, keys::menuHoursMarks.name).value_or(""));
    const auto marks = stored ? MenuHoursMarks::fromJson(*stored) : std::nullopt;
    return marks && marks->branch == branchId ? marks : std::nullopt;
}

/// Marks that cannot be read must not cost the menu.
std::optional<MenuHoursMarks> lenientHoursMarks(SqlConnection& db, const std::optional<QString>& branchId)
{
    try {
        return branchId ? readHoursMarks(db, *branchId) : std::nullopt;
    } catch (const std::exception& error) {
        debugPrint(QString{"Reading the saved product hours marks failed (ignored): "} + error.what());
        return std::nullopt;
    }
}

} // namespace

Task<> MenuLocalDataSource::cacheMenu(QList<CategoryModel> categories, std::optional<QString> branchId)
{
    return db_.transaction([categories = std::move(categories), branchId, time = now()](SqlConnection& db) {
        db.execute("DELETE FROM product_categories");
        db.execute("DELETE FROM products");
        db.execute("DELETE FROM categories");
        for (const CategoryModel& category : categories)
            insertCategory(db, category, branchId);
        writeSyncMeta(db, keys::menuLastSync.name, time.toString(Qt::ISODateWithMs), time.toSecsSinceEpoch());
    });
}

Task<> MenuLocalDataSource::cacheStock(QList<CategoryModel> categories, std::optional<QString> branchId)
{
    return db_.transaction([categories = std::move(categories), branchId](SqlConnection& db) {
        QSet<QString> written;
        for (const CategoryModel& category : categories) {
            for (const ProductEntity& product : category.products) {
                if (!written.contains(product.id))
                    db.update("products", stockColumns(product, branchId), "id = ?", {product.id});
                written.insert(product.id);
            }
        }
    });
}

Task<CachedCatalog> MenuLocalDataSource::loadCachedCatalog(std::optional<QString> branchId, MenuCatalog previous)
{
    return loadCatalog([branchId](SqlConnection&) { return branchId; }, std::move(previous));
}

Task<CachedCatalog> MenuLocalDataSource::loadStoredCatalog(MenuCatalog previous)
{
    // Every product's stock is written for one branch at a time.
    const auto stockBranch = [](SqlConnection& db) -> std::optional<QString> {
        const std::optional<SqlRow> first = db.queryOne("SELECT branch_id FROM products ORDER BY rowid LIMIT 1");
        return first ? first->text("branch_id") : std::nullopt;
    };
    return loadCatalog(stockBranch, std::move(previous));
}

Task<CachedCatalog> MenuLocalDataSource::loadCatalog(std::function<std::optional<QString>(SqlConnection&)> branchOf,
                                                     MenuCatalog previous)
{
    const auto read = [branchOf = std::move(branchOf)](SqlConnection& db) {
        const std::optional<QString> branchId = branchOf(db);
        const std::optional<SqlRow> encoding = db.queryOne("PRAGMA encoding");
        const bool utf8 = encoding && encoding->text("encoding") == QStringLiteral("UTF-8");
        std::optional<MenuHoursMarks> marks = lenientHoursMarks(db, branchId);
        return CachedMenuRows{
            .categories = db.query("SELECT * FROM categories ORDER BY rowid"),
            .products = db.query(cachedProductsQuery(utf8)),
            .branchId = branchId,
            .outOfHours = marks ? marks->outOfHours : QSet<QString>{},
            .hoursMarks = std::move(marks),
        };
    };
    // Put together off the database's thread, so that it is free for a sale meanwhile.
    const auto assemble = [previous = std::move(previous)](const CachedMenuRows& rows) {
        QList<CategoryModel> models = rows.categories.isEmpty() ? QList<CategoryModel>{} : assembleCachedMenu(rows);
        return CachedCatalog{rows.branchId, MenuCatalog::of(std::move(models), previous), rows.hoursMarks};
    };
    return db_.runThen(read, assemble);
}

Task<> MenuLocalDataSource::saveHoursMarks(std::optional<MenuHoursMarks> marks)
{
    return db_.run([marks = std::move(marks), time = nowSeconds()](SqlConnection& db) {
        writeSyncMeta(db, keys::menuHoursMarks.name,
                      marks ? std::optional{json::encode(marks->toJson())} : std::nullopt, time);
    });
}

} // namespace vantrel::menu
