/*
 * Stores sales and card confirmations that could not be sent, and replays them in runs: when the
 * connection returns, on a timer, after a retry by hand or on request. A run reads the due rows
 * from the store, sends them one at a time through `replay`, writes back what became of them and
 * removes the synced ones. `isSyncing_` keeps runs from overlapping, and two sets carry what a
 * person did to a row while a run was going on. `rows_` is a copy of the stored rows, and each
 * successful reread is announced through `changes_`.
 */
#include "features/sync/data/sync_repository_impl.h"

#include "core/network/error_mapper.h"
#include "features/sync/data/replay.h"
#include "runtime/best_effort.h"

namespace vantrel::sync {
namespace {

constexpr Duration retryInterval = 30s;
constexpr Duration pauseAfterFailure = 500ms;

} // namespace

SyncRepositoryImpl::SyncRepositoryImpl(ApiClient& api, ConnectivityMonitor& connectivity, DatabaseHelper& db)
    : api_(api), connectivity_(connectivity), store_(db)
{
    spawn(start());
}

Task<> SyncRepositoryImpl::start()
{
    // Puts the rest off to a later turn, so that it does not run within the constructor.
    co_await nextTurn();
    // Listening starts before the queue is read, so a connection that returns during the read is
    // not missed; a run takes its rows from the store, not from `rows_`.
    connectivityWatch_ = connectivity_.onConnectivityChanged().listen([this](bool online) {
        if (online)
            spawn(syncPendingOrders());
    });
    // Catches rows that failed while the connection stayed up, when no change of connectivity
    // would start a run.
    retryTimer_.repeat(retryInterval, [this] {
        if (connectivity_.isOnline() && hasRetryableRows())
            spawn(syncPendingOrders());
    });

    co_await bestEffort("Reading the offline queue", restore());
    if (hasRetryableRows() && co_await connectivity_.checkConnectivity())
        co_await syncPendingOrders();
}

Task<> SyncRepositoryImpl::restore()
{
    lastSyncTime_ = co_await store_.lastSyncTime();
    co_await loadPendingOrders();
}

int SyncRepositoryImpl::pendingCount() const
{
    // A failed row is not counted, even while it is still retried automatically.
    return static_cast<int>(std::ranges::count(rows_, row_status::pending, &PendingOrderInfo::status));
}

bool SyncRepositoryImpl::hasRetryableRows() const
{
    return std::ranges::any_of(rows_, &PendingOrderInfo::isRetryable);
}

Task<> SyncRepositoryImpl::enqueuePendingOrder(QueuedSale sale)
{
    // Copied first, because the arguments of a call may be evaluated in any order and the sale
    // could be moved from before its id is read.
    const QString localId = sale.localId;
    return enqueue(localId, orderDataOf(std::move(sale)));
}

Task<> SyncRepositoryImpl::enqueuePendingConfirmation(QueuedConfirmation confirmation)
{
    return enqueue(confirmation.localId, orderDataOf(confirmation));
}

Task<> SyncRepositoryImpl::enqueue(QString localId, Json orderData)
{
    co_await store_.insert(localId, orderData);
    // The sale is stored now. Were a failure reported from here on, the cashier would ring it up a second time.
    co_await bestEffort("Reading the offline queue", loadPendingOrders());
}

Task<> SyncRepositoryImpl::loadPendingOrders()
{
    // If the read throws, the old rows stay and nothing is announced.
    rows_ = co_await store_.all();
    changes_.emit();
}

Task<> SyncRepositoryImpl::retryOrder(QString localId)
{
    // Noted before the first suspension, so that a run going on meanwhile counts this row's
    // failures from nought. That run also makes the one started below end at once, and the note is
    // what brings another run afterwards.
    if (isSyncing_)
        retriedDuringRun_.insert(localId);
    co_await store_.reset(localId);
    co_await loadPendingOrders();
    if (connectivity_.isOnline())
        spawn(syncPendingOrders());
}

Task<> SyncRepositoryImpl::deletePendingOrder(QString localId)
{
    // The run looks here before it sends a row, so this holds back a row whose turn has not come,
    // not a request already under way.
    if (isSyncing_)
        deletedDuringRun_.insert(localId);
    co_await store_.remove(localId);
    co_await loadPendingOrders();
}

Task<> SyncRepositoryImpl::syncPendingOrders()
{
    // Nothing suspends between this test and setting the flag, so of two calls on one thread only
    // the first gets through.
    if (isSyncing_ || !api_.authToken)
        co_return;
    isSyncing_ = true;
    changes_.emit();

    // Kept until the end, because the flag must be lowered first and `co_await` is not allowed
    // inside a catch block.
    std::exception_ptr failure;
    try {
        co_await replayDueRows();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }

    // Lowered before the next run is started, which would otherwise end at once. Nothing suspends
    // until the retried rows are taken over, so a retry is either among them or can start a run of
    // its own.
    isSyncing_ = false;
    deletedDuringRun_.clear();
    // A row retried after the run had passed it is sent by the next.
    const bool retried = !std::exchange(retriedDuringRun_, {}).isEmpty();
    co_await bestEffort("Reading the offline queue", loadPendingOrders());
    // The load announces itself only when it succeeds; listeners must learn that the run is over
    // in either case.
    changes_.emit();
    if (retried && connectivity_.isOnline())
        spawn(syncPendingOrders());
    if (failure)
        std::rethrow_exception(failure);
}

Task<> SyncRepositoryImpl::replayDueRows()
{
    const QList<DueRow> rows = co_await store_.due();
    bool sentAny = false;
    bool pauseDue = false;
    for (const DueRow& row : rows) {
        // Waiting before the next row, not after the failed one, means that a failure on the last
        // row delays nothing. The check for deletion comes after the pause, so it sees a row
        // deleted meanwhile.
        if (std::exchange(pauseDue, false))
            co_await delay(pauseAfterFailure);
        if (deletedDuringRun_.contains(row.localId))
            continue;
        const RowResult result = co_await replayRow(row);
        // The remaining rows would fare no better without a connection. Those already sent are
        // still cleared away below.
        if (result == RowResult::Offline)
            break;
        // An unreadable row or one booked otherwise neither counts as sent nor causes a pause.
        sentAny = sentAny || result == RowResult::Synced;
        pauseDue = result == RowResult::Failed;
    }

    co_await store_.removeSynced();
    if (!sentAny)
        co_return;
    lastSyncTime_ = now();
    co_await store_.setLastSyncTime(*lastSyncTime_);
    if (drawerReload_)
        spawn(bestEffort("Reloading the cash drawer", drawerReload_()));
}

Task<SyncRepositoryImpl::RowResult> SyncRepositoryImpl::replayRow(DueRow row)
{
    // Read when the outcome is known: a retry by hand meanwhile set the count back to nought.
    const auto retries = [this, &row] { return retriedDuringRun_.contains(row.localId) ? 0 : row.retryCount; };
    std::optional<QueuedRequest> request;
    RowOutcome outcome{row_status::synced, std::nullopt, row.retryCount};
    try {
        request = QueuedRequest::parse(row.orderData);
    } catch (const JsonError& error) {
        // The same text would fail to parse every time, so the count goes straight to the limit
        // and the row waits for a person.
        outcome = {row_status::failed, ErrorMapper::friendly(error), maxRetries};
    }
    if (!request) {
        co_await store_.record(row.localId, outcome);
        co_return RowResult::Unreadable;
    }

    // Without a key the server cannot tell a repeat, so if the program dies during the request a person must decide.
    const bool isSale = request->isSale();
    if (isSale && request->idempotencyKey.isEmpty()) {
        const QString mayBeRecorded = ErrorMapper::friendlyWrite(TimeoutException{});
        // Stands only while the request is under way: the record at the end of this method
        // replaces it with the real outcome.
        co_await store_.record(row.localId, {row_status::needsReview, mayBeRecorded, row.retryCount});
    }

    RowResult result = RowResult::Synced;
    std::optional<BookedOtherwise> booked;
    try {
        booked = co_await replay(api_, *std::move(request));
    } catch (const std::exception& failure) {
        // A row with 4 failures is recorded with 5 after another counted one and is no longer
        // retried by itself; if it was retried by hand during the request, it gets 1. A request
        // that never reached the server leaves the count as it is.
        outcome = outcomeOfFailure(failure, isSale, retries());
        result = ErrorMapper::neverReachedServer(failure) ? RowResult::Offline : RowResult::Failed;
    }
    if (booked) {
        // Sending it again would get the same answer, and under a new key would book the earlier lines twice.
        outcome = {row_status::needsReview, std::nullopt, retries(), withBookedOtherwise(row.orderData, *booked)};
        result = RowResult::BookedOtherwise;
    }
    if (result == RowResult::Synced)
        outcome.retryCount = retries();
    co_await store_.record(row.localId, outcome);
    co_return result;
}

} // namespace vantrel::sync
