/*
 * Holds the branch list and the selection in memory, filled from the server with the local copy as
 * fallback. A fetch makes the request, may show the cached list first, then takes the server's
 * list or falls back to the cache, and emits a change at its end. Both outcomes check a pick
 * counter, so that a choice made while they waited is kept. A false `seedFromCache` marks a
 * sign-in fetch, which settles the selection anew.
 */
#include "features/menu/data/branch_repository_impl.h"

#include "runtime/best_effort.h"

#include <algorithm>

namespace vantrel::menu {
namespace {

constexpr Duration signInListLifetime = 60s;

} // namespace

BranchRepositoryImpl::BranchRepositoryImpl(BranchRemoteDataSource& remote, BranchLocalDataSource& local, Owner owner)
    : remote_(remote), local_(local), owner_(std::move(owner))
{}

bool BranchRepositoryImpl::needsBranchPick() const
{
    // With two branches, one of them working, a pick is needed until confirmed; with one branch,
    // or when none works, it is not.
    return !pickConfirmed_ && rawBranches_.size() >= 2 && !std::ranges::all_of(rawBranches_, branchIsNotWorking);
}

bool BranchRepositoryImpl::signInListFresh() const
{
    const auto owner = owner_();
    // Without an owner the list is never fresh, even if it was loaded without one.
    return signInList_ && owner && owner == signInList_->loadedFor &&
           monotonicNow() - signInList_->loadedAt < signInListLifetime;
}

Task<> BranchRepositoryImpl::fetchBranches(bool seedFromCache)
{
    const auto serverArrived = std::make_shared<bool>(false);
    const auto request = share(requestBranches(serverArrived));
    // Taken before the first await, so that a pick made during the seed counts as later than the
    // fetch.
    const int selectionSeq = selectionSeq_;
    if (seedFromCache && rawBranches_.isEmpty())
        co_await seed(serverArrived);

    if (const auto branches = co_await request)
        co_await takeServerList(*branches, !seedFromCache, selectionSeq);
    else
        co_await fallBackToCache(!seedFromCache, selectionSeq);
    changes_.emit();
}

Task<bool> BranchRepositoryImpl::restoreFromCache()
{
    if (rawBranches_.isEmpty())
        co_await seed(std::make_shared<bool>(false));
    co_return needsBranchPick();
}

Task<> BranchRepositoryImpl::selectAllBranches()
{
    // A concrete id stays selected beside the flag: the default branch, or the current one when
    // there is no default.
    const auto defaultId = defaultBranchIdOf(rawBranches_);
    return pick(defaultId ? defaultId : selectedBranchId_, true);
}

void BranchRepositoryImpl::setBranches(QList<Json> branches)
{
    rawBranches_ = std::move(branches);
    branches_.clear();
    for (const Json& branch : std::as_const(rawBranches_))
        branches_.append(BranchEntity::fromJson(branch));
}

Task<std::optional<QList<Json>>> BranchRepositoryImpl::requestBranches(std::shared_ptr<bool> arrived)
{
    try {
        // The flag is set on success alone, so after a failed request the seed may still show the
        // cache.
        std::optional<QList<Json>> branches = co_await remote_.fetchBranches();
        *arrived = true;
        co_return branches;
    } catch (const std::exception& error) {
        debugPrint(QString{"🏪 Branch fetch failed: "} + error.what());
        co_return std::nullopt;
    }
}

Task<> BranchRepositoryImpl::seed(std::shared_ptr<const bool> serverArrived)
{
    const QList<Json> cached = co_await local_.loadCachedBranches(owner_());
    // Checked after the await: the server or another seed may have filled the list while the
    // database was read.
    if (cached.isEmpty() || *serverArrived || !rawBranches_.isEmpty())
        co_return;

    setBranches(cached);
    if (!selectedBranchId_) {
        const auto remembered = local_.getSelectedBranchId();
        pickConfirmed_ = branchIsPickable(cached, remembered);
        selectedBranchId_ = pickConfirmed_ ? remembered : defaultBranchIdOf(cached);
        selectionFromCache_ = selectedBranchId_.has_value();
    }
    changes_.emit();
}

Task<> BranchRepositoryImpl::takeServerList(QList<Json> branches, bool signIn, int selectionSeq)
{
    setBranches(branches);
    loadFailed_ = false;
    signInList_ = signIn ? std::optional{SignInList{monotonicNow(), owner_()}} : std::nullopt;
    // If the counter was 3 at the start and a pick made it 4, the selection stays. Otherwise a
    // refresh replaces just a missing or cache-made one.
    if (selectionSeq == selectionSeq_ && (signIn || !selectedBranchId_ || selectionFromCache_))
        settleSelection(signIn);
    selectionFromCache_ = false;
    co_await bestEffort("Caching the branches", local_.cacheBranches(branches, owner_()));
}

Task<> BranchRepositoryImpl::fallBackToCache(bool signIn, int selectionSeq)
{
    setBranches(co_await local_.loadCachedBranches(owner_(), !signIn));
    loadFailed_ = rawBranches_.isEmpty();
    signInList_.reset();
    // A failed sign-in fetch drops the former selection, which may be another user's.
    if (signIn && selectionSeq == selectionSeq_) {
        allBranches_ = false;
        selectionFromCache_ = false;
        pickConfirmed_ = false;
        selectedBranchId_.reset();
    }
    if (!selectedBranchId_)
        selectedBranchId_ = defaultBranchIdOf(rawBranches_);
}

void BranchRepositoryImpl::settleSelection(bool force)
{
    if (force)
        allBranches_ = false;

    const auto remembered = local_.getSelectedBranchId();
    if (branchIsPickable(rawBranches_, remembered)) {
        selectedBranchId_ = remembered;
        pickConfirmed_ = true;
        return;
    }

    // A refresh keeps an unconfirmed default that is still pickable, rather than jump to a new
    // one.
    const bool keepsCurrentDefault = !force && !pickConfirmed_ && branchIsPickable(rawBranches_, selectedBranchId_);
    if (!keepsCurrentDefault)
        selectedBranchId_ = defaultBranchIdOf(rawBranches_);
    pickConfirmed_ = rawBranches_.size() == 1;
    if (remembered)
        spawn(bestEffort("Forgetting the picked branch", local_.clearSelectedBranchId()));
}

Task<> BranchRepositoryImpl::pick(std::optional<QString> id, bool allBranches)
{
    // The state changes before the await, so a fetch that ends during the save sees the new
    // counter.
    allBranches_ = allBranches;
    selectedBranchId_ = id;
    selectionFromCache_ = false;
    pickConfirmed_ = true;
    ++selectionSeq_;
    if (id)
        co_await bestEffort("Remembering the picked branch", local_.saveSelectedBranchId(*id));
    changes_.emit();
}

} // namespace vantrel::menu
