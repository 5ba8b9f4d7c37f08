/*
 * Keeps the driver's board in `orders_` and merges three sources into it: fetches, feed messages
 * and the stage changes made here. A change made here wins while it is under way: the feed skips
 * orders in `inFlight_`, and a running fetch keeps the local copy of those in
 * `changedDuringFetch_`. Deliveries started here are reported by position on a timer. Sign-out
 * raises `session_`; the coroutines that change state compare it after waiting, before they write
 * again. Listeners learn of changes through `changes_`.
 */
#include "features/driver/data/driver_repository_impl.h"

#include "core/network/web_socket_client.h"
#include "core/utils/dates.h"
#include "runtime/worker.h"

#include <algorithm>

namespace vantrel::driver {
namespace {

/// The fetched board, each order that `shown` holds unchanged taken as the copy there: the board's later comparisons of
/// it end at the first look, and letting the board's last copy go frees none of its texts.
QList<DriverOrder> sharingWith(QList<DriverOrder> fetched, const QList<DriverOrder>& shown)
{
    // Finds an order's place in `shown` without a search for each fetched order; a repeated id
    // keeps its last place.
    QHash<QString, qsizetype> at;
    at.reserve(shown.size());
    for (qsizetype index = 0; index < shown.size(); ++index)
        at.insert(shown[index].id, index);
    for (DriverOrder& order : fetched) {
        if (const auto found = at.constFind(order.id); found != at.cend() && shown[*found] == order)
            order = shown[*found];
    }
    return fetched;
}

} // namespace

// Only the sign-out listener is set up here; fetching waits for `refresh` or `startPolling`.
DriverRepositoryImpl::DriverRepositoryImpl(DriverLocationService& location, DriverRemoteDataSource& remote,
                                           WebSocketClient& feed, AppEventBus& bus)
    : location_(location),
      remote_(remote),
      feed_(feed),
      signedOut_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { onSignedOut(); }))
{}

bool DriverRepositoryImpl::isBoardOrder(const DriverOrder& order)
{
    // Takes a fresh window for one order; `fetchBoard` shares one window, so that its orders are
    // all judged at the same moment.
    return isBoardOrder(order, BoardWindow{now()});
}

bool DriverRepositoryImpl::isBoardOrder(const DriverOrder& order, const BoardWindow& window)
{
    // An order being delivered stays whatever its time; the window limits only the others.
    return order.isOnDeliveryBoard() && (order.isDelivering() || window.contains(order.time));
}

// Orders being delivered come first, then the earliest time; ties keep their places. A (waiting,
// time 100), B (delivering, 300) and C (waiting, 50) become B, C, A.
void DriverRepositoryImpl::sort()
{
    // Each order's stage is read once, not at every comparison: it folds the text of its progress. The orders move
    // only when their order changes.
    struct Key {
        bool delivering;
        qint64 time;
        qsizetype at;
    };
    std::vector<Key> keys;
    keys.reserve(orders_.size());
    for (qsizetype at = 0; at < orders_.size(); ++at)
        keys.push_back({orders_.at(at).isDelivering(), orders_.at(at).time, at});
    std::ranges::stable_sort(keys, [](const Key& one, const Key& other) {
        if (one.delivering != other.delivering)
            return one.delivering;
        return one.time < other.time;
    });
    // Ascending places mean that nothing moved. In the example above they read 1, 2, 0, so the
    // list is rebuilt.
    if (std::ranges::is_sorted(keys, {}, &Key::at))
        return;
    QList<DriverOrder> sorted;
    sorted.reserve(orders_.size());
    for (const Key& key : keys)
        sorted.append(std::move(orders_[key.at]));
    orders_ = std::move(sorted);
}

// The index is good only until the board next changes, so look it up again after a wait.
qsizetype DriverRepositoryImpl::indexOf(const QString& id) const
{
    const auto found = std::ranges::find(orders_, id, &DriverOrder::id);
    return found == orders_.end() ? -1 : found - orders_.begin();
}

void DriverRepositoryImpl::place(const DriverOrder& order)
{
    if (const qsizetype index = indexOf(order.id); index >= 0)
        orders_[index] = order;
    else
        orders_.append(order);
    sort();
}

// ---- The board

Task<> DriverRepositoryImpl::refresh()
{
    // Fetches go through `refreshes_`, not straight to `fetchBoard`: two at once would share and
    // clear the same `changedDuringFetch_`.
    co_await refreshes_.request();
}

Task<> DriverRepositoryImpl::fetchBoard()
{
    const int session = session_;
    isLoading_ = true;
    // Starts with the changes already under way; `beginChange` adds later ones. An id stays in the
    // set even if its change ends before the answer comes.
    changedDuringFetch_ = QSet<QString>(inFlight_.keyBegin(), inFlight_.keyEnd());
    changes_.emit();

    std::optional<QList<DriverOrder>> fetched;
    std::optional<BoardFeedStatus> failure;
    try {
        fetched = co_await remote_.fetchAssignedOrders();
        // Off the UI thread: a poll mostly brings the orders that the board shows, and comparing them all is most of
        // what it costs there.
        fetched = co_await runOnWorker([fetched = std::move(*fetched), shown = orders_]() mutable {
            // `shown` is the lambda's own copy, so the board can change on the UI thread
            // meanwhile.
            return sharingWith(std::move(fetched), shown);
        });
    } catch (const std::exception& error) {
        failure = boardFeedStatusFromError(error);
    }
    // Leaves even `isLoading_` alone: sign-out has reset it, and a fetch for the next user may own
    // it by now.
    if (session != session_)
        co_return;

    if (fetched) {
        const QSet<QString> changed = *std::exchange(changedDuringFetch_, std::nullopt);
        QList<DriverOrder> board;
        const BoardWindow window{now()};
        for (const DriverOrder& order : *fetched) {
            if (!changed.contains(order.id)) {
                if (isBoardOrder(order, window))
                    board.append(order);
                continue;
            }
            // The answer may predate the change: the local copy holds. An order that a booked "delivered" took
            // off the board stays off; one still being marked delivered shows until the next fetch.
            if (const qsizetype local = indexOf(order.id); local >= 0)
                board.append(orders_[local]);
            else if (inFlight_.contains(order.id) && isBoardOrder(order, window))
                board.append(order);
        }
        // A changed order that the answer lacks is kept if the board still holds it, as when a
        // start is in flight for an order the server did not list. The search avoids a second copy
        // of one added above.
        for (const QString& id : changed) {
            const qsizetype local = indexOf(id);
            if (local >= 0 && std::ranges::find(board, id, &DriverOrder::id) == board.end())
                board.append(orders_[local]);
        }
        orders_ = std::move(board);
        sort();
        feedStatus_ = BoardFeedStatus::Live;
    } else {
        // After a failure the board keeps its orders; only the status tells.
        changedDuringFetch_.reset();
        feedStatus_ = *failure;
    }
    isLoading_ = false;
    // Set after a failure too: it says that a fetch has ended, not that one succeeded.
    hasLoaded_ = true;
    changes_.emit();
}

void DriverRepositoryImpl::startPolling()
{
    refreshes_.request();
    pollTimer_.repeat(pollEvery, [this] { refreshes_.tick(); });
    feedSubscription_ = feed_.menuOrdersMessages().listen([this](const Json& message) { onWsMessage(message); });
}

void DriverRepositoryImpl::stopPolling()
{
    // The location timer runs on, so deliveries under way are still reported.
    pollTimer_.stop();
    feedSubscription_.cancel();
}

void DriverRepositoryImpl::onWsMessage(const Json& message)
{
    // An "order-update" brings only an id and new texts, so it can patch or remove a shown order
    // but never add one. Other messages must carry a whole order.
    if (json::at(message, "messageType") == "order-update") {
        const auto id = json::textOf(json::at(message, "_id"));
        // The driver's own change outranks the feed until the server has answered it.
        if (!id || inFlight_.contains(*id))
            return;
        const qsizetype index = indexOf(*id);
        if (index < 0)
            return;
        const DriverOrder patched = orders_[index].copyWith(json::textOf(json::at(message, "status")),
                                                            json::textOf(json::at(message, "progress")));
        if (isBoardOrder(patched))
            place(patched);
        else
            orders_.removeAt(index);
        changes_.emit();
        return;
    }
    const Json& pushed = json::at(message, "order");
    if (!pushed.is_object())
        return;
    DriverOrder order;
    try {
        order = DriverOrder::fromJson(pushed);
    } catch (const JsonError& error) {
        debugPrint("A delivery order on the feed cannot be read: " + error.message());
        return;
    }
    if (inFlight_.contains(order.id))
        return;
    if (isBoardOrder(order)) {
        place(order);
        changes_.emit();
    } else if (const qsizetype index = indexOf(order.id); index >= 0) {
        orders_.removeAt(index);
        changes_.emit();
    }
}

void DriverRepositoryImpl::onSignedOut()
{
    // Raised before the completers below wake anyone: a waiting `markDelivered` must see the new
    // session and return false, not go on to send its change.
    ++session_;
    stopPolling();
    locationTimer_.stop();
    location_.release();
    // Passes still queued belong to the previous user.
    refreshes_ = CoalescingRefresh{[this] { return fetchBoard(); }};
    locationPushes_ = CoalescingRefresh{[this] { return pushLocation(); }};
    orders_.clear();
    isLoading_ = false;
    feedStatus_ = BoardFeedStatus::Live;
    hasLoaded_ = false;
    isTracking_ = false;
    // Whoever waits for a change of the previous user's gives up.
    for (const Change& change : std::exchange(inFlight_, {}))
        change.ended.complete();
    finishedIds_.clear();
    startedHere_.clear();
    changedDuringFetch_.reset();
    changes_.emit();
}

// ---- Stage changes

void DriverRepositoryImpl::beginChange(const QString& id, const QString& progress, const Completer<>& ended)
{
    inFlight_.insert(id, {progress, ended});
    if (changedDuringFetch_)
        changedDuringFetch_->insert(id);
}

// Must follow each `beginChange`, whether the server took the change or not, unless sign-out has
// emptied the map. An entry left behind would shut the order off from the feed and keep
// `markDelivered` waiting. It is removed before the completer wakes the waiter, whose loop looks
// for it again.
void DriverRepositoryImpl::endChange(const QString& id, const Completer<>& ended)
{
    inFlight_.remove(id);
    ended.complete();
}

// Shows the order as delivering before the server answers, and puts the remembered copy back if
// the server does not take it.
Task<LocationResult> DriverRepositoryImpl::startDelivering(DriverOrder order)
{
    const int session = session_;
    const LocationStatus permission = co_await location_.ensurePermission();
    if (session != session_)
        co_return LocationResult{.status = permission, .updateFailed = true};
    if (permission != LocationStatus::ok) {
        changes_.emit();
        co_return LocationResult{.status = permission};
    }
    // A change is already under way, so nothing more is sent.
    if (inFlight_.contains(order.id))
        co_return LocationResult{};

    const qsizetype index = indexOf(order.id);
    const std::optional<DriverOrder> remembered = index >= 0 ? std::optional{orders_[index]} : std::nullopt;
    const Completer<> ended;
    beginChange(order.id, "delivering", ended);
    // A fresh start lifts the bar that an earlier "delivered" set on position reports.
    finishedIds_.remove(order.id);
    if (remembered) {
        place(remembered->copyWith(std::nullopt, "delivering"));
        changes_.emit();
    }

    // The start is sent even without a position; the coordinates are then empty.
    const auto position = co_await location_.lastKnown();
    if (session != session_)
        co_return LocationResult{.updateFailed = true};
    const bool taken = co_await remote_.updateProgress(order.id, "delivering", order.orderType,
                                                       position ? std::optional{position->lat} : std::nullopt,
                                                       position ? std::optional{position->lng} : std::nullopt);
    if (session != session_)
        co_return LocationResult{.updateFailed = true};
    endChange(order.id, ended);

    if (taken) {
        // Added only once the server has taken the start, so no position report can precede it.
        startedHere_.insert(order.id);
        ensureLocationTimer();
        changes_.emit();
        co_return LocationResult{};
    }
    // Looked up again, since the order may have moved or gone during the waits; one that has gone
    // is not brought back.
    if (const qsizetype now = indexOf(order.id); now >= 0 && remembered)
        orders_[now] = *remembered;
    changes_.emit();
    co_return LocationResult{.updateFailed = true};
}

Task<bool> DriverRepositoryImpl::markDelivered(DriverOrder order)
{
    const int session = session_;
    // A start still on its way goes first; "delivered" sent before it ends could be overtaken by it.
    while (inFlight_.contains(order.id)) {
        // A copy, because `endChange` removes the entry while this waits.
        const Change change = *inFlight_.constFind(order.id);
        // A repeated call answers at once, without waiting for the first one's outcome.
        if (change.progress == "delivered")
            co_return true;
        co_await change.ended.future();
        if (session != session_)
            co_return false;
    }

    // Read after the wait, so the remembered copy includes what the start did to the order.
    const qsizetype index = indexOf(order.id);
    const std::optional<DriverOrder> remembered = index >= 0 ? std::optional{orders_[index]} : std::nullopt;
    const Completer<> ended;
    beginChange(order.id, "delivered", ended);
    finishedIds_.insert(order.id);
    if (index >= 0)
        orders_.removeAt(index);
    changes_.emit();
    // Comes after the removal, as it looks at what is left on the board.
    maybeStopLocationTimer();

    const bool taken = co_await remote_.updateProgress(order.id, "delivered", order.orderType, {}, {});
    if (session != session_)
        co_return false;
    endChange(order.id, ended);
    if (!taken && remembered) {
        place(*remembered);
        changes_.emit();
    }
    co_return taken;
}

// ---- Location reports

void DriverRepositoryImpl::ensureLocationTimer()
{
    isTracking_ = true;
    // A running timer is not restarted, so a second start does not put off the report already due.
    if (!locationTimer_.isActive())
        locationTimer_.repeat(reportEvery, [this] { locationPushes_.tick(); });
    changes_.emit();
}

void DriverRepositoryImpl::maybeStopLocationTimer()
{
    if (std::ranges::any_of(orders_, &DriverOrder::isDelivering))
        return;
    locationTimer_.stop();
    isTracking_ = false;
    changes_.emit();
}

// A position report is itself a "delivering" update. The last two conditions keep one from
// starting while a stage change is under way or after the order was marked delivered.
bool DriverRepositoryImpl::tracksLocation(const DriverOrder& order) const
{
    return order.isDelivering() && startedHere_.contains(order.id) && !inFlight_.contains(order.id) &&
           !finishedIds_.contains(order.id);
}

Task<> DriverRepositoryImpl::pushLocation()
{
    const int session = session_;
    QList<DriverOrder> tracked;
    std::ranges::copy_if(orders_, std::back_inserter(tracked), [this](const auto& o) { return tracksLocation(o); });
    if (tracked.isEmpty()) {
        // The timer may still go on: an order whose start is in flight counts as delivering and
        // can be reported at a later tick.
        maybeStopLocationTimer();
        co_return;
    }
    const LocationResult here = co_await location_.current();
    if (session != session_)
        co_return;
    if (here.status != LocationStatus::ok || !here.location) {
        // Only the flag drops; the timer keeps running, so a later tick tries again and can raise
        // it.
        isTracking_ = false;
        changes_.emit();
        co_return;
    }
    isTracking_ = true;
    for (const DriverOrder& order : tracked) {
        // Checked again for each order, since it may have been marked delivered while the position
        // or an earlier report was awaited.
        const qsizetype index = indexOf(order.id);
        if (index < 0 || !tracksLocation(orders_[index]))
            continue;
        // The outcome is ignored; the next tick sends a newer position anyway.
        co_await remote_.updateProgress(order.id, "delivering", orders_[index].orderType, here.location->lat,
                                        here.location->lng);
        if (session != session_)
            co_return;
    }
}

// ---- Reads

Task<DriverHistoryPage> DriverRepositoryImpl::fetchHistory(int length, int page)
{
    // The two arguments swap places here; both are `int`, so the compiler would not catch a
    // mix-up.
    co_return co_await remote_.fetchHistory(page, length);
}

Task<Json> DriverRepositoryImpl::fetchInvoice(DriverOrder order)
{
    co_return co_await remote_.fetchInvoice(order.id, order.orderType);
}

} // namespace vantrel::driver
