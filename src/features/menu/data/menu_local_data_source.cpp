/*
 * Stores one menu in SQLite tables and reads it back as a finished catalog. Writing a menu
 * replaces all its rows in one transaction; a stock write updates product rows that are already
 * there. Reading runs in slices: each part reads the categories and hours marks for itself and a
 * rowid range of the products, then one step joins the parts and shares unchanged data with the
 * previous catalog. Hours marks live apart in the sync metadata and count only for the branch they
 * name.
 */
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
        // A product listed in two categories comes by twice; the later row replaces the earlier
        // one instead of failing.
        db.insert("products", productColumns(product, branchId), OnConflict::Replace);
        // Links follow the product's own category ids, not the category it is listed under.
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
    // Marks are kept for one branch at a time, so those of another branch count as none.
    return marks && marks->branch == branchId ? marks : std::nullopt;
}

/// Marks that cannot be read must not cost the menu. Only the part that `reports` says so.
std::optional<MenuHoursMarks> lenientHoursMarks(SqlConnection& db, const std::optional<QString>& branchId, bool reports)
{
    try {
        return branchId ? readHoursMarks(db, *branchId) : std::nullopt;
    } catch (const std::exception& error) {
        if (reports)
            debugPrint(QString{"Reading the saved product hours marks failed (ignored): "} + error.what());
        return std::nullopt;
    }
}

/// What one part of a cached menu's read gives.
struct CachedMenuPart {
    // The branch, marks and categories are read alike by each part; the products are its own
    // share.
    std::optional<QString> branchId;
    std::optional<MenuHoursMarks> hoursMarks;
    SqlRows categories;
    ListedProducts products;
};

/// The first and last rowids of the products that `slice` reads: an equal share of the range that they span.
std::pair<qint64, qint64> rowidsOf(SqlConnection& db, ReadSlice slice)
{
    const std::optional<SqlRow> range =
        db.queryOne("SELECT (SELECT min(rowid) FROM products) AS first, (SELECT max(rowid) FROM products) AS last");
    const std::optional<qint64> first = range ? range->integer("first") : std::nullopt;
    const std::optional<qint64> last = range ? range->integer("last") : std::nullopt;
    // Without products the range is empty, as no rowid is both at least 1 and at most 0.
    if (!first || !last)
        return {1, 0};
    // Wide enough for any two rowids.
    const __int128 span = static_cast<__int128>(*last) - *first + 1;
    // Rowids 1 to 10 in three slices give the boundaries 1, 4, 7 and 11, so the slices read 1 to
    // 3, 4 to 6 and 7 to 10 without gap or overlap. Gaps in the rowids make the row counts uneven.
    const auto boundary = [&](int index) { return static_cast<__int128>(*first) + span * index / slice.count; };
    return {static_cast<qint64>(boundary(slice.index)), static_cast<qint64>(boundary(slice.index + 1) - 1)};
}

} // namespace

Task<> MenuLocalDataSource::cacheMenu(QList<CategoryModel> categories, std::optional<QString> branchId)
{
    // The time is taken when the call is made, not when the transaction runs.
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
                // A product in several categories is written once, from its first listing. One
                // without a stored row is not added.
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
        // The first row speaks for the whole table; without products there is no branch, and so no
        // marks are read.
        const std::optional<SqlRow> first = db.queryOne("SELECT branch_id FROM products ORDER BY rowid LIMIT 1");
        return first ? first->text("branch_id") : std::nullopt;
    };
    return loadCatalog(stockBranch, std::move(previous));
}

Task<CachedCatalog> MenuLocalDataSource::loadCatalog(std::function<std::optional<QString>(SqlConnection&)> branchOf,
                                                     MenuCatalog previous)
{
    // Each part reads the same small rows for itself, and its share of the products, which it puts together as it
    // reads.
    const auto read = [branchOf = std::move(branchOf)](SqlConnection& db, ReadSlice slice) {
        // `branchOf` runs on the part's own connection, so the branch can come from the stored
        // rows.
        CachedMenuPart part{.branchId = branchOf(db)};
        // Each part would fail on the same marks, so the first alone logs it.
        part.hoursMarks = lenientHoursMarks(db, part.branchId, slice.index == 0);
        part.categories = db.query("SELECT * FROM categories ORDER BY rowid");
        // Without categories there is no menu to fill, so the products are not read.
        if (part.categories.isEmpty())
            return part;
        const std::optional<SqlRow> encoding = db.queryOne("PRAGMA encoding");
        const bool utf8 = encoding && encoding->text("encoding") == QStringLiteral("UTF-8");
        const auto [first, last] = rowidsOf(db, slice);
        // Row by row, so that the memory of one row's values serves the next.
        const CachedRowReader products = [&db, query = cachedProductsQuery(utf8), first, last](const auto& visit) {
            db.forEach(query, {first, last}, visit);
        };
        part.products = listCachedProducts(products, part.branchId,
                                           part.hoursMarks ? part.hoursMarks->outOfHours : QSet<QString>{});
        return part;
    };
    // On the thread of the part that ends last, without waiting for a turn of the UI thread.
    const auto combine = [previous = std::move(previous)](std::vector<CachedMenuPart> parts) {
        // The first part's branch, categories and marks serve for all; just the products are moved
        // out of the parts, which leaves those fields intact.
        CachedMenuPart& first = parts.front();
        std::vector<ListedProducts> listed;
        for (CachedMenuPart& part : parts)
            listed.push_back(std::move(part.products));
        QList<CategoryModel> models = assembleCachedMenu(first.categories, std::move(listed));
        return CachedCatalog{first.branchId, MenuCatalog::of(std::move(models), previous), first.hoursMarks};
    };
    return db_.readInSlices(read, combine);
}

Task<> MenuLocalDataSource::saveHoursMarks(std::optional<MenuHoursMarks> marks)
{
    return db_.run([marks = std::move(marks), time = nowSeconds()](SqlConnection& db) {
        // Without marks the key is written with no value, so that earlier marks do not linger.
        writeSyncMeta(db, keys::menuHoursMarks.name,
                      marks ? std::optional{json::encode(marks->toJson())} : std::nullopt, time);
    });
}

} // namespace vantrel::menu
