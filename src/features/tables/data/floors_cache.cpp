/*
 * Keeps a branch's floors under one key inside the JSON of its row in the local `branches` table.
 * Saving reads the whole object, sets that key and writes the object back, so the branch's other
 * fields stay. Loading takes the floors out again and logs a failure instead of passing it on.
 */
#include "features/tables/data/floors_cache.h"

#include "core/database/database.h"
#include "core/database/sql_connection.h"
#include "runtime/log.h"

namespace vantrel::tables {
namespace {

/// The key under which a branch's row keeps its floors; the branch list keeps it when the list is rewritten.
constexpr auto floorsKey = "_cachedFloors";

std::optional<Json> branchRow(SqlConnection& db, const QString& branchId)
{
    const auto row = db.queryOne("SELECT data FROM branches WHERE id = ?", {branchId});
    return row ? std::optional{json::expectObject(json::parse(row->text("data").value_or("")), "data")} : std::nullopt;
}

} // namespace

Task<> FloorsCache::save(QString branchId, Floors floors)
{
    return db_.run([branchId, sent = floorsToJson(floors)](SqlConnection& db) {
        std::optional<Json> branch = branchRow(db, branchId);
        if (!branch)
            return;
        (*branch)[floorsKey] = sent;
        db.update("branches", {{"data", json::encode(*branch)}}, "id = ?", {branchId});
    });
}

Task<Floors> FloorsCache::load(QString branchId)
{
    try {
        co_return co_await db_.run([branchId](SqlConnection& db) {
            const std::optional<Json> branch = branchRow(db, branchId);
            // A branch that is not in the list counts as null, like one without kept floors, so
            // neither is treated as an error.
            const Json& kept = branch ? json::at(*branch, floorsKey) : Json();
            return kept.is_null() ? Floors{} : floorsFromJson(kept);
        });
    } catch (const std::exception& error) {
        debugPrint(QString{"🍽️ Reading the cached floors failed: "} + error.what());
        co_return Floors{};
    }
}

} // namespace vantrel::tables
