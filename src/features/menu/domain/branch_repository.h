#pragma once

#include "features/menu/domain/branch_entity.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::menu {

/// The restaurant's branches and the one the user works in. Nothing here fails.
class BranchRepository {
public:
    virtual ~BranchRepository() = default;

    /// The branches as the server sent them.
    virtual const QList<Json>& rawBranches() const = 0;
    virtual const QList<BranchEntity>& branches() const = 0;
    /// In all-branches mode, the default branch.
    virtual std::optional<QString> selectedBranchId() const = 0;
    virtual bool allBranches() const = 0;
    /// The selection is the user's pick or the only branch, not just a default.
    virtual bool pickConfirmed() const = 0;
    /// The last fetch failed and no local copy could stand in.
    virtual bool loadFailed() const = 0;
    virtual bool needsBranchPick() const = 0;
    /// A sign-in fetch got the list for this very user less than a minute ago.
    virtual bool signInListFresh() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// A sign-in passes false: it trusts no earlier user's list or selection.
    virtual Task<> fetchBranches(bool seedFromCache = true) = 0;
    /// Shows the local copy while no list is held; gives `needsBranchPick`.
    virtual Task<bool> restoreFromCache() = 0;
    /// The selection changes before either of these returns; the announcement follows.
    virtual Task<> selectBranch(QString id) = 0;
    virtual Task<> selectAllBranches() = 0;

    /// The selected branch as the server sent it, or a null value.
    Json selectedRawBranch() const { return rawBranchById(rawBranches(), selectedBranchId()); }
};

} // namespace vantrel::menu
