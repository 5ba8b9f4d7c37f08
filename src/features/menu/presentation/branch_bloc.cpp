/*
 * Turns the branch repository into states for the screens. Requests go to the repository through
 * the use cases, and its announcements come back as `BranchRepoChanged` events. Either way
 * `emitFromRepository` rebuilds the whole state, so the repository stays the one source of the
 * list and the selection, and only the loading flag belongs to the state holder.
 */
#include "features/menu/presentation/branch_bloc.h"

#include <algorithm>

namespace vantrel::menu {
namespace {

std::optional<BranchEntity> branchWithId(const QList<BranchEntity>& branches, const QString& id)
{
    const auto found = std::ranges::find(branches, id, &BranchEntity::id);
    return found == branches.end() ? std::nullopt : std::optional{*found};
}

// Reports each new selected branch until a fetch has been seen to start and end. It carries its
// progress from state to state, so one object must see them in order.
class FetchFollower {
public:
    explicit FetchFollower(std::function<void(const QString&)> onBranch) : onBranch_(std::move(onBranch)) {}

    void operator()(const BranchState& state)
    {
        if (finished_)
            return;
        // `sawLoading_` still holds the flag of the previous state here, so the order of these two
        // lines matters. For the flags false, true, false the third state finishes; a branch that
        // arrives with it is still reported below.
        finished_ = sawLoading_ && !state.isLoading;
        sawLoading_ = state.isLoading;
        if (const QString id = state.selectedBranchId.value_or(""); !id.isEmpty() && id != lastId_) {
            // Stored before the call, so a state that arrives during the callback does not report
            // the same id again.
            lastId_ = id;
            onBranch_(id);
        }
    }

private:
    std::function<void(const QString&)> onBranch_;
    QString lastId_;
    bool sawLoading_ = false;
    bool finished_ = false;
};

} // namespace

std::optional<BranchEntity> BranchState::selectedBranch() const
{
    return selectedBranchId ? branchWithId(branches, *selectedBranchId) : std::nullopt;
}

QString BranchState::getSelectedBranchName(const QString& languageCode) const
{
    return selectedBranchId ? getBranchName(*selectedBranchId, languageCode) : QString{};
}

QString BranchState::getBranchName(const QString& id, const QString& languageCode) const
{
    const auto branch = branchWithId(branches, id);
    return branch ? branch->getName(languageCode) : QString{};
}

// `repositoryChanges_` is the last member declared, so it is set up after the members its callback
// relies on and destroyed before them.
BranchBloc::BranchBloc(FetchBranchesUseCase fetchBranches, BranchRepository& repository,
                       SelectBranchUseCase selectBranch)
    : fetchBranches_(fetchBranches),
      repository_(repository),
      selectBranch_(selectBranch),
      repositoryChanges_(repository.changes().listen([this] { add(BranchRepoChanged{}); }))
{}

void BranchBloc::handle(BranchEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<> BranchBloc::on(BranchFetchRequested)
{
    emitWith([](BranchState& next) { next.isLoading = true; });
    co_await fetchBranches_.call();
    // The fetch is over, so loading ends here whether or not it brought a list; the repository
    // reports a failure through `loadFailed` and does not throw.
    emitFromRepository(false);
}

Task<> BranchBloc::on(BranchSelected event)
{
    co_await selectBranch_.call(event.id);
    // The flag is read after the wait and passed on as it is, so a pick made during a fetch does
    // not end the loading state early, which `FetchFollower` would take for the end of the fetch.
    emitFromRepository(state().isLoading);
}

void BranchBloc::on(BranchRepoChanged)
{
    emitFromRepository(state().isLoading);
}

void BranchBloc::emitFromRepository(bool isLoading)
{
    emit({
        .branches = repository_.branches(),
        .selectedBranchId = repository_.selectedBranchId(),
        .allBranches = repository_.allBranches(),
        .isLoading = isLoading,
    });
}

Subscription followBranchFetch(const BranchBloc& bloc, std::function<void(const QString&)> onBranch)
{
    FetchFollower follower{std::move(onBranch)};
    // The current state goes in first, so a fetch already running is noticed. The same follower
    // then moves into the subscription with its last id, which keeps that branch from being
    // reported twice.
    follower(bloc.state());
    return bloc.stream().listen(std::move(follower));
}

} // namespace vantrel::menu
