/*
 * Keeps single texts by key in the `sync_meta` table, each row stamped with the time its writer
 * passes in.
 */
#pragma once

#include "core/database/sql_connection.h"

namespace vantrel::menu {

// A key without a row reads as none, so a deleted value looks the same as one that was never
// written.
inline std::optional<QString> readSyncMeta(SqlConnection& db, const QString& key)
{
    const auto row = db.queryOne("SELECT value FROM sync_meta WHERE key = ?", {key});
    return row ? row->text("value") : std::nullopt;
}

/// No value deletes the row.
inline void writeSyncMeta(SqlConnection& db, const QString& key, const std::optional<QString>& value,
                          qint64 unixSeconds)
{
    if (value)
        db.insert("sync_meta", {{"key", key}, {"value", value}, {"updated_at", unixSeconds}}, OnConflict::Replace);
    else
        db.execute("DELETE FROM sync_meta WHERE key = ?", {key});
}

} // namespace vantrel::menu
