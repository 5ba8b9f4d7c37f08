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
QSet<QString> productsOutOfHours(SqlConnection& db, const std::optional<QString>& branchId)
{
    try {
        const auto marks = branchId ? readHoursMarks(db, *branchId) : std::nullopt;
        return marks ? marks->outOfHours : QSet<QString>{};
    } catch (const std::exception&) {
        return {};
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

Task<CachedMenuRows> MenuLocalDataSource::loadCachedRows(std::optional<QString> branchId)
{
    return db_.run([branchId](SqlConnection& db) {
        const std::optional<SqlRow> encoding = db.queryOne("PRAGMA encoding");
        const bool utf8 = encoding && encoding->text("encoding") == QStringLiteral("UTF-8");
        return CachedMenuRows{
            .categories = db.query("SELECT * FROM categories ORDER BY rowid"),
            .products = db.query(cachedProductsQuery(utf8)),
            .branchId = branchId,
            .outOfHours = productsOutOfHours(db, branchId),
        };
    });
}

Task<> MenuLocalDataSource::afterQueuedWork()
{
    return db_.run([](SqlConnection&) {});
}

Task<> MenuLocalDataSource::saveHoursMarks(std::optional<MenuHoursMarks> marks)
{
    return db_.run([marks = std::move(marks), time = nowSeconds()](SqlConnection& db) {
        writeSyncMeta(db, keys::menuHoursMarks.name,
                      marks ? std::optional{json::encode(marks->toJson())} : std::nullopt, time);
    });
}

Task<std::optional<MenuHoursMarks>> MenuLocalDataSource::loadHoursMarks(QString branchId)
{
    return db_.run([branchId](SqlConnection& db) { return readHoursMarks(db, branchId); });
}

} // namespace vantrel::menu
