/*
 * Keeps the drawer snapshot and the closing notes in the local database. The reads catch their own
 * errors and the writes go through bestEffort, so a caller cannot tell a failed read from an empty
 * table.
 */
#include "features/cash_drawer/data/cash_drawer_local_store.h"

#include "core/database/database_helper.h"
#include "runtime/best_effort.h"
#include "runtime/clock.h"

namespace vantrel::cash_drawer {
namespace {

void note(const std::exception& error)
{
    debugPrint(QString{"Cash drawer store: "} + error.what());
}

} // namespace

Task<std::optional<CachedDrawerSnapshot>> CashDrawerLocalStore::snapshot()
{
    try {
        // The query names no order, so it counts on a single row, in line with the one id that
        // toMap gives every snapshot.
        if (const auto row = co_await database_.queryOne("SELECT * FROM cash_drawer_cache LIMIT 1"))
            co_return CachedDrawerSnapshot::fromMap(*row);
    } catch (const std::exception& error) {
        note(error);
    }
    co_return std::nullopt;
}

// Taken by value, so the coroutine holds its own copy while it is suspended.
Task<> CashDrawerLocalStore::saveSnapshot(CachedDrawerSnapshot snapshot)
{
    co_await bestEffort(database_.insert("cash_drawer_cache", snapshot.toMap(), OnConflict::Replace));
}

Task<> CashDrawerLocalStore::clearSnapshot()
{
    co_await bestEffort(database_.execute("DELETE FROM cash_drawer_cache"));
}

Task<> CashDrawerLocalStore::saveCloseNotes(QString drawerId, QString notes)
{
    if (notes.isEmpty())
        co_return;
    const SqlRecord row{{"drawer_id", drawerId}, {"notes", notes}, {"created_at", nowSeconds()}};
    co_await bestEffort(database_.insert("cash_drawer_close_notes", row, OnConflict::Replace));
}

Task<std::optional<QString>> CashDrawerLocalStore::closeNotes(QString drawerId)
{
    try {
        const QString sql = "SELECT notes FROM cash_drawer_close_notes WHERE drawer_id = ? LIMIT 1";
        // A row whose notes are null gives the same result as no row.
        if (const auto row = co_await database_.queryOne(sql, {drawerId}))
            co_return row->text("notes");
    } catch (const std::exception& error) {
        note(error);
    }
    co_return std::nullopt;
}

} // namespace vantrel::cash_drawer
