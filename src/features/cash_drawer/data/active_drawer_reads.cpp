/*
 * Reads the active drawer from the server and falls back on the stored snapshot when the server
 * fails or is slow. Callers share the pending read of their scope where they can, and
 * loadActiveDrawer chooses whether to wait for it to the end, for a budget or not at all. The
 * generation and the read numbers decide whether an answer still counts, so they are compared
 * again after each wait that precedes a change of state.
 */
#include "features/cash_drawer/data/cash_drawer_repository_impl.h"

namespace vantrel::cash_drawer {

Task<> CashDrawerRepositoryImpl::loadActiveDrawer(DrawerLoad load)
{
    const Scope scope = scopeTo(load.branchId);
    // A drawer that was confirmed open a short while ago lets the caller go on at once; the read
    // is still joined or started, but not awaited.
    if (load.trustLiveFor && confirmedOpenWithin(scope, *load.trustLiveFor))
        joinRead(scope);
    else if (load.budget)
        co_await awaitWithinBudget(joinRead(scope, load.budget), *load.budget);
    else
        co_await freshRead(scope);
}

CashDrawerRepositoryImpl::Scope CashDrawerRepositoryImpl::scopeTo(const std::optional<QString>& branchId)
{
    // A missing or empty branch keeps the scope of the last call that named one.
    if (branchId && !branchId->isEmpty())
        scope_ = branchId;
    return scope_;
}

/// When the budget runs out, the snapshot stands in; the read goes on and applies its answer when it comes.
Task<> CashDrawerRepositoryImpl::awaitWithinBudget(Future<> read, Duration budget)
{
    // Changes when a live answer is applied or the generation moves, which tells whether the state
    // became newer during a wait.
    const auto progress = [this] { return std::pair{generation_, lastReadApplied_}; };
    const auto before = progress();

    // With no snapshot to stand in, the budget is dropped and the read is awaited to its end.
    if (!co_await usableSnapshot())
        co_return co_await read;

    QString timedOut;
    try {
        co_return co_await withTimeout(read, budget);
    } catch (const TimeoutException& error) {
        // Only the text is taken out of the handler, since C++ allows no co_await inside a catch
        // block.
        timedOut = failureText(error);
    }

    if (progress() != before)
        co_return;
    const auto snapshot = co_await usableSnapshot();
    // Checked once more because the answer may have come while the store was read; the snapshot
    // would then overwrite a live drawer.
    if (progress() != before)
        co_return;
    applyCached(snapshot);
    announceFailure(timedOut);
}

/// Null when there is none, or when a write has outdated it.
std::shared_ptr<CashDrawerRepositoryImpl::DrawerRead> CashDrawerRepositoryImpl::pendingRead(const Scope& scope) const
{
    const auto found = reads_.find(scope);
    return found != reads_.end() && found->second->generation == generation_ ? found->second : nullptr;
}

Future<> CashDrawerRepositoryImpl::joinRead(const Scope& scope, std::optional<Duration> maxAge)
{
    const auto read = pendingRead(scope);
    // With a limit of 3 s, a read that began 5 s ago is not joined and a new one takes its place
    // in the map. Without a limit the age does not matter.
    if (read && (!maxAge || monotonicNow() - read->startedAt <= *maxAge))
        return read->done.future();
    return startRead(scope);
}

/// A read that is sent after this call.
Future<> CashDrawerRepositoryImpl::freshRead(const Scope& scope)
{
    const auto read = pendingRead(scope);
    if (!read)
        return startRead(scope);
    // The pending read was sent before this call, so its answer may be too old. One follow-up
    // serves everyone who asks meanwhile: three callers during one read cause one more read, not
    // three.
    if (!read->followUp)
        read->followUp = share(followUp(read, scope));
    return *read->followUp;
}

Task<> CashDrawerRepositoryImpl::followUp(std::shared_ptr<DrawerRead> read, Scope scope)
{
    co_await read->done.future();
    // The finished read has already left the map, so this starts a new one or joins one begun
    // since. A cancelled read gets no successor.
    if (!read->cancelled)
        co_await joinRead(scope);
}

Future<> CashDrawerRepositoryImpl::startRead(const Scope& scope, Errors errors)
{
    const auto read = std::make_shared<DrawerRead>(DrawerRead{.generation = generation_, .startedAt = monotonicNow()});
    // Entered before it runs, so that others can join it and runRead finds its own entry to erase.
    reads_[scope] = read;
    completeWith(read->done, runRead(read, scope, errors));
    return read->done.future();
}

Task<> CashDrawerRepositoryImpl::runRead(std::shared_ptr<DrawerRead> read, Scope scope, Errors errors)
{
    co_await fetchAndApply(scope, errors);
    // A newer read may have taken this scope's place, and its entry must stay.
    if (const auto found = reads_.find(scope); found != reads_.end() && found->second == read)
        reads_.erase(found);
}

Task<> CashDrawerRepositoryImpl::fetchAndApply(Scope scope, Errors errors)
{
    const int number = ++lastReadStarted_;
    const int generation = generation_;
    // If read 3 has been applied, read 2 is dropped when it arrives late. An answer from an
    // earlier generation is dropped whatever its number.
    const auto superseded = [&] { return number < lastReadApplied_ || generation != generation_; };

    std::optional<CashDrawerEntity> drawer;
    std::optional<QString> failure;
    try {
        drawer = co_await remote_.fetchActiveDrawer(scope);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (superseded())
        co_return;

    if (failure) {
        const auto snapshot = co_await usableSnapshot();
        if (superseded())
            co_return;
        if (errors == Errors::reported)
            lastError_ = failure;
        applyCached(snapshot);
    } else {
        // A failure does not move this number, so an older read still under way can yet apply its
        // answer after a newer one failed.
        lastReadApplied_ = number;
        setLive(std::move(drawer));
        confirmation_.reset();
        if (hasActiveDrawer())
            confirmation_ = LiveConfirmation{now(), scope, generation};
        co_await storeSnapshot();
    }
    changes_.emit();
}

Task<std::optional<CachedDrawerSnapshot>> CashDrawerRepositoryImpl::usableSnapshot()
{
    const auto snapshot = co_await store_.snapshot();
    // Compared with the repository's current scope, which may have moved on since the read began.
    co_return (snapshot && snapshot->isUsableFor(scope_, session_.userId())) ? snapshot : std::nullopt;
}

void CashDrawerRepositoryImpl::applyCached(const std::optional<CachedDrawerSnapshot>& snapshot)
{
    // A cached drawer is no live confirmation. Without a snapshot the active drawer is cleared
    // too.
    confirmation_.reset();
    activeDrawer_ = snapshot ? std::optional{snapshot->toEntity()} : std::nullopt;
    cachedAt_ = snapshot ? std::optional{snapshot->fetchedAtDate()} : std::nullopt;
}

bool CashDrawerRepositoryImpl::confirmedOpenWithin(const Scope& scope, Duration window) const
{
    if (!confirmation_ || isFromCache() || !hasActiveDrawer())
        return false;
    if (confirmation_->generation != generation_ || confirmation_->scope != scope)
        return false;
    const QDateTime current = now();
    const Duration age{confirmation_->at.msecsTo(current)};
    // A negative age means the clock was set back. The day must match as well: confirmed at 23:59,
    // a drawer no longer counts at 00:01, even within a window of five minutes.
    return age >= 0s && age <= window && confirmation_->at.date() == current.date();
}

} // namespace vantrel::cash_drawer
