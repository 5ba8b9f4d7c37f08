/*
 * Holds the repository's shared state, its simple loads and its reactions to sign-outs and branch
 * changes. A change of drawer goes through `setLive`, and `changes_` then tells listeners to read
 * the state again. The list and ledger loads leave the drawer alone and report by their return
 * value and `lastError_`, without an event. Since calls overlap, a sign-out also has to disown the
 * reads and writes that are still under way.
 */
#include "features/cash_drawer/data/cash_drawer_repository_impl.h"

#include "core/events/app_event_bus.h"
#include "core/network/error_mapper.h"

namespace vantrel::cash_drawer {

// Both listeners capture `this`, so the object must stay at its address. The subscriptions are the
// last members declared and thus the last initialised, when the state their handlers touch already
// exists.
CashDrawerRepositoryImpl::CashDrawerRepositoryImpl(CashDrawerRemoteDataSource& remote, CashDrawerLocalStore& store,
                                                   const Stream<>& branchChanges, AppEventBus& bus,
                                                   DrawerSession session)
    : remote_(remote),
      store_(store),
      session_(std::move(session)),
      branchChanges_(branchChanges.listen([this] { onBranchChanged(); })),
      signedOut_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { onSignedOut(); }))
{}

bool CashDrawerRepositoryImpl::canTakePayment(const std::optional<QString>& branchId, const QString& userId) const
{
    if (!hasActiveDrawer())
        return false;
    // An empty `cachedAt_` marks a drawer that did not come from the stored snapshot, and it is
    // accepted as it is. A cached one is checked below under the time it was cached, not the
    // present, so that it does not look fresh.
    if (!cachedAt_)
        return true;
    return toSnapshot(*activeDrawer_, cachedAt_->toSecsSinceEpoch(), userId).isUsableFor(branchId, userId);
}

Task<std::optional<CashDrawerLedgerPage>> CashDrawerRepositoryImpl::loadTransactions(int page)
{
    // Taken before the wait, so the request keeps to the drawer that was active at the call.
    // Without one, no start time is sent.
    const auto startTime = hasActiveDrawer() ? std::optional{activeDrawer_->startedAt()} : std::nullopt;
    try {
        auto ledger = co_await remote_.fetchMyTransactions(page, startTime);
        lastError_.reset();
        co_return ledger;
    } catch (const std::exception& error) {
        lastError_ = failureText(error);
        co_return std::nullopt;
    }
}

template <typename Item>
Task<LoadedList<Item>> CashDrawerRepositoryImpl::loadList(Task<QList<Item>> request)
{
    LoadedList<Item> loaded;
    try {
        loaded.items = co_await request;
    } catch (const std::exception& error) {
        loaded.error = failureText(error);
    }
    // A success leaves the error empty, so this line also wipes the text of an earlier failure.
    lastError_ = loaded.error;
    co_return loaded;
}

Task<LoadedList<CashDrawerEntity>> CashDrawerRepositoryImpl::loadDrawers(QString date)
{
    return loadList(remote_.fetchDrawers(std::nullopt, std::move(date)));
}

Task<LoadedList<AttachableOrderEntity>> CashDrawerRepositoryImpl::loadAvailableOrders()
{
    return loadList(remote_.fetchAvailableOrders(activeDrawer_ ? activeDrawer_->branchId : std::nullopt));
}

Task<QList<DrawerStaffEntity>> CashDrawerRepositoryImpl::loadAvailableUsers()
{
    try {
        auto staff = co_await remote_.fetchAvailableUsers();
        lastError_.reset();
        co_return staff;
    } catch (const std::exception& error) {
        // A missing staff list is only logged: the caller gets an empty list, and `lastError_`
        // keeps what it had.
        debugPrint(QString{"Cash drawer: no staff list: "} + error.what());
        co_return {};
    }
}

Task<std::optional<QString>> CashDrawerRepositoryImpl::closeNotesFor(QString drawerId)
{
    return store_.closeNotes(std::move(drawerId));
}

/// Takes what the server has said, and is known to hold.
void CashDrawerRepositoryImpl::setLive(std::optional<CashDrawerEntity> drawer)
{
    activeDrawer_ = std::move(drawer);
    cachedAt_.reset();
    lastError_.reset();
}

Task<> CashDrawerRepositoryImpl::storeSnapshot()
{
    if (!activeDrawer_)
        return store_.clearSnapshot();
    // The snapshot is built during the call itself, as this function is no coroutine. It names the
    // current user, which ties it to them.
    return store_.saveSnapshot(toSnapshot(*activeDrawer_, nowSeconds(), session_.userId()));
}

QString CashDrawerRepositoryImpl::failureText(const std::exception& error) const
{
    debugPrint(QString{"Cash drawer: "} + error.what());
    return ErrorMapper::cashDrawer(error);
}

void CashDrawerRepositoryImpl::announceFailure(QString text)
{
    // Set before the event, so that a listener that reads `lastError()` finds the new text.
    lastError_ = std::move(text);
    changes_.emit();
}

/// The snapshot stays: it names its user, and nobody else can use it.
void CashDrawerRepositoryImpl::onSignedOut()
{
    setLive(std::nullopt);
    scope_.reset();
    confirmation_.reset();
    // The generation makes reads under way outdated, and the sign-out count does the same for
    // writes that compare it after their wait.
    ++generation_;
    ++signOuts_;
    // The map is emptied before the loop, so no cancelled read can be found in it and joined.
    for (const auto& [scope, read] : std::exchange(reads_, {}))
        read->cancelled = true;
    changes_.emit();
}

void CashDrawerRepositoryImpl::onBranchChanged()
{
    const auto branchId = session_.selectedBranchId();
    if (!branchId || branchId->isEmpty() || branchId == scope_)
        return;
    if (!session_.userId().isEmpty() && session_.reachesDrawer())
        spawn(loadActiveDrawer({.branchId = branchId}));
}

} // namespace vantrel::cash_drawer
