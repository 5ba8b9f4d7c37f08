#pragma once

#include "core/database/database_helper.h"
#include "platform/preferences.h"

namespace vantrel::menu {

/// The local copy of the branch list and the remembered pick. A branch's row also keeps that branch's floors, which
/// the tables feature writes.
class BranchLocalDataSource {
public:
    BranchLocalDataSource(DatabaseHelper& db, Preferences& preferences) : db_(db), preferences_(preferences) {}

    /// Empty when the copy is another user's or cannot be read.
    Task<QList<Json>> loadCachedBranches(std::optional<QString> owner, bool acceptUntagged = true);
    /// Branches that stay listed keep their cached floors.
    Task<> cacheBranches(QList<Json> branches, std::optional<QString> owner);

    Task<> saveSelectedBranchId(const QString& id);
    std::optional<QString> getSelectedBranchId() const;
    Task<> clearSelectedBranchId();

private:
    DatabaseHelper& db_;
    Preferences& preferences_;
};

} // namespace vantrel::menu
