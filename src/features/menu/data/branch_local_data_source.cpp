/*
 * Keeps the branch list in SQLite, tagged with the user it belongs to, and the picked branch id in
 * the preferences. Writing swaps all rows and the tag in one transaction, carrying over the floors
 * stored in the old rows. Reading compares the tag first and turns a failure into an empty list,
 * so callers see no difference between a missing and an unreadable copy.
 */
#include "features/menu/data/branch_local_data_source.h"

#include "core/settings/stored_keys.h"
#include "features/menu/data/sync_meta.h"
#include "features/menu/domain/branch_entity.h"
#include "runtime/clock.h"

#include <QHash>

namespace vantrel::menu {
namespace {

/// Where the tables feature keeps a branch's floors in its row; a new list must not lose them.
constexpr auto floorsKey = "_cachedFloors";

Json branchOf(const SqlRow& row)
{
    return json::expectObject(json::parse(row.text("data").value_or("")), "data");
}

QList<Json> readBranches(SqlConnection& db, const std::optional<QString>& owner, bool acceptUntagged)
{
    // Asked for user A, a list tagged B gives nothing; an untagged list passes only when
    // `acceptUntagged` is set. Without an owner the tag is not looked at.
    if (owner) {
        const auto storedOwner = readSyncMeta(db, keys::branchesOwner.name);
        if (storedOwner ? storedOwner != owner : !acceptUntagged)
            return {};
    }
    QList<Json> branches;
    db.forEach("SELECT data FROM branches ORDER BY rowid", {},
               [&](const SqlRow& row) { branches.append(branchOf(row)); });
    return branches;
}

QHash<QString, Json> floorsByBranch(SqlConnection& db)
{
    QHash<QString, Json> kept;
    db.forEach("SELECT id, data FROM branches", {}, [&](const SqlRow& row) {
        // A row that cannot be parsed loses just its own floors and does not stop the rewrite.
        const auto branch = json::tryParse(row.text("data").value_or(""));
        if (branch && branch->contains(floorsKey))
            kept.insert(row.text("id").value_or(""), json::at(*branch, floorsKey));
    });
    return kept;
}

void rewriteBranches(SqlConnection& db, const QList<Json>& branches)
{
    // Read before the delete, which takes the old rows and their floors with it.
    const QHash<QString, Json> floors = floorsByBranch(db);
    db.execute("DELETE FROM branches");
    for (Json branch : branches) {
        const BranchEntity entity = BranchEntity::fromJson(branch);
        if (floors.contains(entity.id))
            branch[floorsKey] = floors.value(entity.id);
        db.insert("branches",
                  {{"id", json::textOf(json::at(branch, "_id"))},
                   {"name_ar", entity.nameAR},
                   {"name_en", entity.nameEN},
                   {"availability", entity.availability},
                   {"data", json::encode(branch)}},
                  OnConflict::Replace);
    }
}

Task<QList<Json>> emptyOnFailure(Task<QList<Json>> read)
{
    // The await must stay inside the try: the read's exception comes out there.
    try {
        co_return co_await read;
    } catch (const std::exception& error) {
        debugPrint(QString{"🏪 Reading the branch cache failed: "} + error.what());
        co_return {};
    }
}

} // namespace

Task<QList<Json>> BranchLocalDataSource::loadCachedBranches(std::optional<QString> owner, bool acceptUntagged)
{
    return emptyOnFailure(db_.run([=](SqlConnection& db) { return readBranches(db, owner, acceptUntagged); }));
}

Task<> BranchLocalDataSource::cacheBranches(QList<Json> branches, std::optional<QString> owner)
{
    // One transaction for both, so that the rows never stand under another user's tag.
    return db_.transaction([=, time = nowSeconds()](SqlConnection& db) {
        rewriteBranches(db, branches);
        writeSyncMeta(db, keys::branchesOwner.name, owner, time);
    });
}

Task<> BranchLocalDataSource::saveSelectedBranchId(const QString& id)
{
    return preferences_.setAll({{keys::branchPick.name, id}, {keys::legacyBranchPick.name, nullptr}});
}

std::optional<QString> BranchLocalDataSource::getSelectedBranchId() const
{
    // The legacy key is not consulted.
    return preferences_.getString(keys::branchPick.name);
}

Task<> BranchLocalDataSource::clearSelectedBranchId()
{
    return preferences_.setAll({{keys::branchPick.name, nullptr}, {keys::legacyBranchPick.name, nullptr}});
}

} // namespace vantrel::menu
