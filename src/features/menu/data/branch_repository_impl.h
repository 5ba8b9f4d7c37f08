/*
 * Declares a repository that keeps one branch list in raw and parsed form, together with the
 * selection and the flags that tell whether a fetch may replace it. The list getters hand out
 * references to members, so what is read through them changes with the next fetch or seed. Picks
 * go through `pick`, which counts them.
 */
#pragma once

#include "features/menu/data/branch_local_data_source.h"
#include "features/menu/data/branch_remote_data_source.h"
#include "features/menu/domain/branch_repository.h"

namespace vantrel::menu {

class BranchRepositoryImpl : public BranchRepository {
public:
    /// Gives the id of the signed-in user.
    using Owner = std::function<std::optional<QString>()>;

    // `remote` and `local` are kept by reference and must outlive the repository; `owner` is asked
    // anew at each use.
    BranchRepositoryImpl(BranchRemoteDataSource& remote, BranchLocalDataSource& local, Owner owner);

    const QList<Json>& rawBranches() const override { return rawBranches_; }
    const QList<BranchEntity>& branches() const override { return branches_; }
    std::optional<QString> selectedBranchId() const override { return selectedBranchId_; }
    bool allBranches() const override { return allBranches_; }
    bool pickConfirmed() const override { return pickConfirmed_; }
    bool loadFailed() const override { return loadFailed_; }
    bool needsBranchPick() const override;
    bool signInListFresh() const override;
    const Stream<>& changes() const override { return changes_; }

    Task<> fetchBranches(bool seedFromCache) override;
    Task<bool> restoreFromCache() override;
    Task<> selectBranch(QString id) override { return pick(std::move(id), false); }
    Task<> selectAllBranches() override;

private:
    // When and for whom a sign-in fetch got its list from the server; a refresh clears it.
    struct SignInList {
        Duration loadedAt;
        std::optional<QString> loadedFor;
    };

    void setBranches(QList<Json> branches);
    Task<std::optional<QList<Json>>> requestBranches(std::shared_ptr<bool> arrived);
    Task<> seed(std::shared_ptr<const bool> serverArrived);
    /// `selectionSeq` is the count of picks when the fetch began: a later pick wins over the fetch.
    Task<> takeServerList(QList<Json> branches, bool signIn, int selectionSeq);
    Task<> fallBackToCache(bool signIn, int selectionSeq);
    void settleSelection(bool force);
    Task<> pick(std::optional<QString> id, bool allBranches);

    BranchRemoteDataSource& remote_;
    BranchLocalDataSource& local_;
    Owner owner_;

    // Set together with `branches_` by `setBranches`, so both have the same order.
    QList<Json> rawBranches_;
    QList<BranchEntity> branches_;
    std::optional<QString> selectedBranchId_;
    bool allBranches_ = false;
    // True for a remembered or newly made pick or a sole branch, false for a mere default.
    bool pickConfirmed_ = false;
    /// The selection was made before the server answered, and its list may replace it.
    bool selectionFromCache_ = false;
    // The server gave no list and the cache had none either.
    bool loadFailed_ = false;
    std::optional<SignInList> signInList_;
    int selectionSeq_ = 0;
    Stream<> changes_;
};

} // namespace vantrel::menu
