/*
 * Opens the till's database and hands out running numbers kept in `sync_meta`. The opener brings
 * the schema up to date before the connection serves its first call, so the counters can rely on
 * their table.
 */
#include "core/database/database_helper.h"

#include "core/database/schema.h"
#include "core/database/windows_database_location.h"
#include "runtime/clock.h"

#include <limits>

namespace vantrel {

DatabaseHelper::DatabaseHelper(const QString& home, const QStringList& legacyPaths)
    : Database([home, legacyPaths] {
          auto db = std::make_unique<SqlConnection>(WindowsDatabaseLocation::resolve(home, legacyPaths));
          applySchema(*db);
          return db;
      })
{}

Task<qint64> DatabaseHelper::getNextOfflineOrderId()
{
    return nextNumber(keys::offlineOrderNumber);
}

Task<qint64> DatabaseHelper::getNextShiftNumber()
{
    return nextNumber(keys::shiftNumber);
}

Task<qint64> DatabaseHelper::nextNumber(keys::Counter counter)
{
    // Reading and storing share one transaction, so no other write can come between them and lead
    // to the same number twice.
    return transaction([key = QString{counter.name}, first = counter.first, time = nowSeconds()](SqlConnection& db) {
        const auto row = db.queryOne("SELECT value FROM sync_meta WHERE key = ?", {key});
        bool isNumber = false;
        const qint64 last = row ? row->text("value").value_or(QString{}).toLongLong(&isNumber) : 0;
        // A stored 1041 gives 1042. A missing row, text that is not a number, or the largest
        // qint64 starts again at `first`.
        const qint64 next = isNumber && last < std::numeric_limits<qint64>::max() ? last + 1 : first;
        db.insert("sync_meta", {{"key", key}, {"value", QString::number(next)}, {"updated_at", time}},
                  OnConflict::Replace);
        return next;
    });
}

} // namespace vantrel
