/*
 * Merges full fetches, tills-only fetches, live messages and the user's own stage changes into one
 * list, `orders_`, and announces each result. Ids in `advancing_` shield a local change from older
 * server data, and ids in `cleared_` keep hidden orders off the board. Coroutines note `session_`
 * before they wait and compare it afterwards, so that nothing from before a sign-out reaches the
 * board. No lock is taken: the steps between two awaits rely on running undisturbed on one thread.
 */
#include "features/kitchen/data/kitchen_repository_impl.h"

#include "core/network/web_socket_client.h"
#include "features/kitchen/domain/kitchen_stage.h"
#include "features/menu/domain/branch_repository.h"
#include "platform/preferences.h"
#include "runtime/best_effort.h"

namespace vantrel::kitchen {

using orders::OrderModel;

OrderedIds::OrderedIds(const QStringList& ids)
{
    for (const QString& id : ids)
        add(id);
}

// The list keeps the order and the set answers lookups, so both must change together. Adding a, b,
// a leaves a, b, and the last call returns false.
bool OrderedIds::add(const QString& id)
{
    if (set_.contains(id))
        return false;
    set_.insert(id);
    list_.append(id);
    return true;
}

bool OrderedIds::remove(const QString& id)
{
    if (!set_.remove(id))
        return false;
    list_.removeOne(id);
    return true;
}

// With a, b, c held and `keep` naming c and a, the list becomes a, c and the answer is true. The
// set is rebuilt only when something went.
bool OrderedIds::retainOnly(const QSet<QString>& keep)
{
    const qsizetype before = list_.size();
    list_.removeIf([&](const QString& id) { return !keep.contains(id); });
    if (list_.size() == before)
        return false;
    set_ = QSet<QString>(list_.begin(), list_.end());
    return true;
}

KitchenRepositoryImpl::KitchenRepositoryImpl(KitchenRemoteDataSource& remote, WebSocketClient& feed,
                                             menu::BranchRepository& branches, Preferences& preferences,
                                             AppEventBus& bus)
    : remote_(remote),
      feed_(feed),
      branches_(branches),
      preferences_(preferences),
      signedOut_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { onSignedOut(); }))
{
    // Loaded before any fetch can run, so that an order cleared before a restart does not show up
    // again.
    loadCleared();
}

void KitchenRepositoryImpl::startPolling()
{
    spawn(asTask(refreshes_.request()));
    pollTimer_.repeat(pollEvery, [this] { pollTick(); });
    live_ = feed_.menuOrdersMessages().listen([this](const Json& message) { onLiveMessage(message); });
}

// A fetch already on its way is not cancelled: its answer still reaches the board unless the
// session has changed.
void KitchenRepositoryImpl::stopPolling()
{
    pollTimer_.stop();
    live_.cancel();
}

// None stands for all branches, also when no branch is selected or its id is empty.
std::optional<QString> KitchenRepositoryImpl::managementBranch() const
{
    if (branches_.allBranches())
        return std::nullopt;
    const std::optional<QString> selected = branches_.selectedBranchId();
    return selected && !selected->isEmpty() ? selected : std::nullopt;
}

bool KitchenRepositoryImpl::isShown(const OrderModel& order) const
{
    return isActiveKitchenOrder(order, now()) && !cleared_.contains(order.id);
}

QList<OrderModel> KitchenRepositoryImpl::boardOf(const QList<OrderModel>& fetched) const
{
    // One window for the whole list, so that all its orders are judged against the same moment.
    const BoardWindow window{now()};
    const auto asFetched = [&](const OrderModel& order) {
        return isActiveKitchenOrder(order, window) && !cleared_.contains(order.id) && !advancing_.contains(order.id);
    };
    // Most answers are taken whole: the board is then the fetched list itself, and no order is copied.
    if (std::ranges::all_of(fetched, asFetched))
        return fetched;
    QList<OrderModel> board;
    for (const OrderModel& order : fetched) {
        if (!isActiveKitchenOrder(order, window) || cleared_.contains(order.id))
            continue;
        // The local version carries the new stage. If an order was just moved to "preparing" and
        // the answer still shows it without progress, the card stays at "preparing".
        const qsizetype local = advancing_.contains(order.id) ? indexOf(order.id) : -1;
        board.append(local >= 0 ? orders_[local] : order);
    }
    return board;
}

qsizetype KitchenRepositoryImpl::indexOf(const QString& id) const
{
    const auto found = std::ranges::find(orders_, id, &OrderModel::id);
    return found == orders_.end() ? -1 : found - orders_.begin();
}

void KitchenRepositoryImpl::sortBoard()
{
    // A board in order is left as it is, so that a list shared with the fetched answer is not copied to be sorted.
    if (std::ranges::is_sorted(std::as_const(orders_), std::less{}, &OrderModel::time))
        return;
    // Stable, so that orders of the same time keep their places.
    std::ranges::stable_sort(orders_, std::less{}, &OrderModel::time);
}

void KitchenRepositoryImpl::storeCleared()
{
    // Nobody waits for the write; the list in memory already holds the change.
    spawn(bestEffort("Storing the cleared kitchen orders", preferences_.setStringList(clearedKey, cleared_.all())));
}

void KitchenRepositoryImpl::loadCleared()
{
    const QStringList stored = preferences_.getStringList(clearedKey).value_or(QStringList{});
    if (stored.isEmpty())
        return;
    for (const QString& id : stored)
        cleared_.add(id);
    if (!orders_.isEmpty() && orders_.removeIf([this](const OrderModel& order) { return cleared_.contains(order.id); }))
        announce();
}

// The cleared ids stay, as they belong to the device and not to the account. Without a last live
// message, the next account's first tick is a full fetch.
void KitchenRepositoryImpl::onSignedOut()
{
    // The next account must see none of these, nor print them, and answers to this one's requests are dropped.
    ++session_;
    stopPolling();
    orders_.clear();
    advancing_.clear();
    isLoading_ = false;
    feedStatus_ = BoardFeedStatus::Live;
    lastLiveMessageAt_.reset();
    skippedTicks_ = 0;
    announce();
}

void KitchenRepositoryImpl::pollTick()
{
    // The chef's board is fetched in full on every tick. On the management board, a message 3
    // seconds old lets this tick pass and the next one read only the tills, so every 20 seconds;
    // one 8 seconds old or more brings the full fetch back.
    const bool liveFeedFlows = lastLiveMessageAt_ && monotonicNow() - *lastLiveMessageAt_ < liveFeedGap && !chefScope_;
    if (!liveFeedFlows) {
        skippedTicks_ = 0;
        refreshes_.tick();
        return;
    }
    if (++skippedTicks_ < 2)
        return;
    skippedTicks_ = 0;
    cashierRefreshes_.tick();
}

Task<> KitchenRepositoryImpl::fetchBoard()
{
    const int session = session_;
    // This coroutine holds the only lasting owner of the list. When it ends, on whatever path, the
    // weak pointer expires and a later fetch sweeps it out.
    const auto told = std::make_shared<QList<std::pair<QString, std::optional<OrderModel>>>>();
    std::erase_if(toldMeanwhile_, [](const auto& weak) { return weak.expired(); });
    toldMeanwhile_.push_back(told);
    isLoading_ = true;
    announce();

    std::optional<KitchenBoardAnswer> answer;
    BoardFeedStatus status = BoardFeedStatus::Live;
    try {
        answer = chefScope_ ? co_await remote_.fetchActiveOrders()
                            : co_await remote_.fetchActiveOrdersForBranch(managementBranch());
    } catch (const std::exception& error) {
        // A failed fetch changes only the status; the orders last known stay on the board.
        status = boardFeedStatusFromError(error);
    }
    if (session != session_)
        co_return;

    if (answer) {
        // Only a whole answer tells that a cleared order has left the server's list.
        if (!answer->skippedUnreadable && !answer->partial && !cleared_.isEmpty()) {
            // Ids the server no longer lists need no hiding: with a and b cleared and only b
            // listed, a is forgotten. From a partial answer this would forget orders that are
            // still open, and they would come back.
            QSet<QString> listed;
            listed.reserve(answer->orders.size());
            for (const OrderModel& order : answer->orders)
                listed.insert(order.id);
            if (cleared_.retainOnly(listed))
                storeCleared();
        }
        // `boardOf` runs before the exchange, so it still finds the local versions in the old
        // `orders_`.
        const QList<OrderModel> before = std::exchange(orders_, boardOf(answer->orders));
        // Replayed in the order of arrival, so the last message about an order wins over the
        // answer.
        for (const auto& [id, order] : std::as_const(*told))
            take(id, order);
        // The management answer lists the online orders first and the tills' after them, so it is
        // not in order of time.
        sortBoard();
        // Nothing new keeps the list itself, so that no card is built again.
        if (orders_ == before)
            orders_ = before;
        status = answer->skippedUnreadable ? BoardFeedStatus::ServerError : BoardFeedStatus::Live;
    }
    feedStatus_ = status;
    isLoading_ = false;
    announce();
}

// Replaces the tills' orders and leaves the online ones, which the live feed keeps fresh. A
// failure changes nothing, not even the status, and the loading flag is not touched.
Task<> KitchenRepositoryImpl::fetchCashierFeed()
{
    const int session = session_;
    KitchenBoardAnswer answer;
    try {
        answer = co_await remote_.fetchActiveCashierOrdersForBranch(managementBranch());
    } catch (const std::exception&) {
        co_return;
    }
    // The user may have switched to the chef's board meanwhile, where this list does not belong.
    if (session != session_ || chefScope_)
        co_return;
    // Worked on as a copy, because `boardOf` must still find the tills' local versions in
    // `orders_`.
    QList<OrderModel> board = orders_;
    board.removeIf([](const OrderModel& order) { return order.orderSource == "cashier"; });
    board += boardOf(answer.orders);
    const QList<OrderModel> before = std::exchange(orders_, std::move(board));
    sortBoard();
    if (orders_ == before)
        orders_ = before;
    feedStatus_ = answer.skippedUnreadable ? BoardFeedStatus::ServerError : BoardFeedStatus::Live;
    announce();
}

void KitchenRepositoryImpl::onLiveMessage(const Json& message)
{
    const Json& pushed = json::at(message, "order");
    if (!pushed.is_object())
        return;
    // Set before the order is read, so an unreadable one also counts as a sign that the feed
    // flows.
    lastLiveMessageAt_ = monotonicNow();
    OrderModel order;
    try {
        order = parseOrder(Json(pushed));
    } catch (const JsonError& error) {
        debugPrint("A live kitchen order cannot be read: " + error.message());
        return;
    }
    // The message may carry the stage from before the tap, and would undo the local change.
    if (advancing_.contains(order.id))
        return;

    const std::optional<QString> branch = chefScope_ ? std::nullopt : managementBranch();
    // With a branch selected, an order that names no branch is not shown.
    const bool shown = isShown(order) && (!branch || (order.branch && order.branch->id == *branch));
    // Removals are noted too: if an order is cancelled while a fetch is on its way, the older
    // answer may still list it, and the replay takes it off again.
    for (const auto& weak : toldMeanwhile_) {
        if (const auto told = weak.lock())
            told->append({order.id, shown ? std::optional{order} : std::nullopt});
    }
    take(order.id, shown ? std::optional{order} : std::nullopt);
}

// Removing an order that is not on the board announces nothing.
void KitchenRepositoryImpl::take(const QString& id, const std::optional<OrderModel>& order)
{
    const qsizetype found = indexOf(id);
    if (!order) {
        if (found < 0)
            return;
        orders_.removeAt(found);
    } else if (found >= 0) {
        orders_[found] = *order;
        sortBoard();
    } else {
        orders_.append(*order);
        sortBoard();
    }
    announce();
}

Task<bool> KitchenRepositoryImpl::advance(OrderModel order)
{
    if (advancing_.contains(order.id))
        co_return true;
    const int session = session_;
    const qsizetype onBoard = indexOf(order.id);
    // The board's version goes before the one passed in, which may be older: if the card was drawn
    // as new but the board says "preparing", the next stage is "finished". An order not on the
    // board has no `previous`, so nothing is put back on failure.
    const std::optional<OrderModel> previous = onBoard >= 0 ? std::optional{orders_[onBoard]} : std::nullopt;
    const OrderModel current = previous.value_or(order);
    const QString next = nextProgressOf(kitchenStageOf(current));
    advancing_.insert(order.id);

    // A handed-over order leaves the board at once, without waiting for the server.
    if (next == "received") {
        orders_.removeIf([&](const OrderModel& listed) { return listed.id == order.id; });
    } else if (onBoard >= 0) {
        orders_[onBoard] = current.copyWith({.progress = next});
    }
    announce();

    // Must answer false and not throw: after an exception the id would stay in `advancing_`, and
    // later taps on the order would do nothing.
    const bool sent = co_await send(order.id, next, current.orderSource);
    if (session != session_)
        co_return sent;
    // Not reached after a sign-out, which has emptied the set; the id could by then belong to a
    // change of the next session.
    advancing_.remove(order.id);
    if (!sent && previous) {
        // Cleared while its change was on its way: it is back, so it must not stay hidden either.
        if (cleared_.remove(order.id))
            storeCleared();
        // Looked up again, since fetches and live messages may have moved or removed the order
        // during the wait.
        if (const qsizetype back = indexOf(order.id); back >= 0) {
            orders_[back] = *previous;
        } else {
            orders_.append(*previous);
            sortBoard();
        }
        announce();
    }
    co_return sent;
}

Task<bool> KitchenRepositoryImpl::send(QString id, QString progress, QString orderSource)
{
    if (chefScope_)
        co_return co_await remote_.updateProgress(id, progress, orderSource == "cashier" ? "cashier-order" : "order");
    co_return co_await remote_.updateProgressManagement(id, orderSource, progress);
}

// The id is hidden until a whole answer no longer lists it, or until a refused stage change brings
// the order back.
void KitchenRepositoryImpl::clearFromBoard(const QString& id)
{
    cleared_.add(id);
    orders_.removeIf([&](const OrderModel& order) { return order.id == id; });
    announce();
    storeCleared();
}

// Exceptions pass through, and the session is not compared here; a caller can do that with
// `session()`.
Task<QList<OrderModel>> KitchenRepositoryImpl::fetchHistory(int page)
{
    if (chefScope_)
        co_return co_await remote_.fetchHistory(page);
    co_return co_await remote_.fetchHistoryForBranch(managementBranch(), page);
}

} // namespace vantrel::kitchen
