/*
 * Carries out the writes: opening a drawer, booking movements, attaching orders and closing. Each
 * sends its request through the remote source, sorts the failure, and then brings the local state
 * into line by setting the drawer or starting a new read. A write that may have changed the drawer
 * raises `generation_` before that, so that older reads cannot undo it. Several of them note
 * `signOuts_` before the first wait and compare it afterwards, because the user may have left in
 * between.
 */
#include "core/network/api_exception.h"
#include "core/network/error_mapper.h"
#include "features/cash_drawer/data/cash_drawer_repository_impl.h"
#include "runtime/best_effort.h"

namespace vantrel::cash_drawer {
namespace {

constexpr char openElsewhere[] = "لديك عهدة مفتوحة لم نتمكّن من فتحها هنا. أغلقها من لوحة التحكم ثم أعد المحاولة.";
constexpr char outcomeUnknown[] = "لم يصل رد — قد تكون العملية سُجّلت. راجع سجل العهدة قبل الإعادة.";

/// Whether a write that failed this way may have been booked: an unreadable success, a gateway that gave up, or a
/// connection that broke after the request had left.
bool noVerdict(const std::exception& error)
{
    // With a server answer, the status decides: 502 may hide a booked write, while 422 is a clear
    // refusal. Without one, only a connection failure that could have come after sending counts as
    // unknown.
    if (const auto* answer = dynamic_cast<const ApiException*>(&error)) {
        const int status = answer->statusCode();
        return (status >= 200 && status < 300) || status == 502 || status == 504;
    }
    return ErrorMapper::isTransportFailure(error) && !ErrorMapper::neverReachedServer(error);
}

/// A drawer opened before midnight is listed under yesterday.
QStringList recentDates()
{
    // The clock is read once, so both entries stay neighbouring days even if midnight passes in
    // between.
    const QDate today = now().date();
    return {drawerApiDate(today), drawerApiDate(today.addDays(-1))};
}

// A drawer is turned down only when both ids are known and differ. A record without `openedBy` is
// accepted.
bool belongsTo(const CashDrawerEntity& drawer, const QString& userId)
{
    return userId.isEmpty() || !drawer.openedBy || drawer.openedBy == userId;
}

} // namespace

Task<bool> CashDrawerRepositoryImpl::openDrawer(std::optional<QString> branchId, double initialBalance)
{
    const int signOuts = signOuts_;
    std::optional<CashDrawerEntity> drawer;
    QString failure = openElsewhere;
    // A handler cannot contain `co_await`, so the refusal is only noted there and the search runs
    // after it. If that search finds nothing, `failure` still holds the "open elsewhere" text.
    bool openAlready = false;
    try {
        drawer = co_await remote_.openDrawer(branchId, initialBalance);
    } catch (const std::exception& error) {
        openAlready = saysAlreadyOpened(error);
        if (!openAlready)
            failure = failureText(error);
    }
    if (openAlready)
        drawer = co_await findExistingDrawer(branchId);

    if (signOuts != signOuts_)
        co_return false;
    if (!drawer) {
        announceFailure(failure);
        co_return false;
    }
    // Raised before the snapshot is awaited, so that a read begun before the opening cannot put
    // back "no drawer" in the meantime.
    ++generation_;
    setLive(std::move(drawer));
    co_await storeSnapshot();
    changes_.emit();
    co_return true;
}

Task<std::optional<CashDrawerEntity>> CashDrawerRepositoryImpl::findExistingDrawer(std::optional<QString> branchId)
{
    // The outer optional comes from `bestEffort`, the inner one from the server's answer; both
    // must be filled. Otherwise the lists of today and yesterday are searched, in that order.
    if (const auto active = co_await bestEffort(remote_.fetchActiveDrawer(branchId)); active && *active)
        co_return *active;

    for (const QString& date : recentDates()) {
        const auto listed = co_await bestEffort(remote_.fetchDrawers(branchId, date));
        for (const auto& drawer : listed.value_or(QList<CashDrawerEntity>{})) {
            if (drawer.isOpen() && belongsTo(drawer, session_.userId()))
                co_return drawer;
        }
    }
    co_return std::nullopt;
}

Task<DrawerWriteOutcome> CashDrawerRepositoryImpl::addManualMovement(ManualMovement movement)
{
    if (!activeDrawer_)
        co_return DrawerWriteOutcome::refused;
    // A copy, because `activeDrawer_` may be replaced or emptied during the wait.
    const CashDrawerEntity drawer = *activeDrawer_;
    const int signOuts = signOuts_;
    if (movement.userId.value_or("").isEmpty())
        movement.userId = session_.userId();

    auto outcome = DrawerWriteOutcome::saved;
    std::optional<QString> failure;
    try {
        co_await remote_.addManualTransaction(drawer.id, std::move(movement));
    } catch (const std::exception& error) {
        outcome = noVerdict(error) ? DrawerWriteOutcome::unknown : DrawerWriteOutcome::refused;
        failure = failureText(error);
    }
    if (signOuts != signOuts_)
        co_return outcome;

    // An unknown outcome is treated like a saved one here, since the balance may have moved. The
    // new read is started but not awaited, so the caller gets the outcome without waiting for it.
    if (outcome != DrawerWriteOutcome::refused) {
        ++generation_;
        startRead(scopeTo(drawer.branchId), Errors::silent);
    }
    if (failure)
        announceFailure(outcome == DrawerWriteOutcome::unknown ? outcomeUnknown : *failure);
    else
        lastError_.reset();
    co_return outcome;
}

Task<bool> CashDrawerRepositoryImpl::attachOrders(QList<AttachableOrderEntity> orders)
{
    if (!activeDrawer_ || orders.isEmpty())
        co_return false;
    const CashDrawerEntity drawer = *activeDrawer_;
    const int signOuts = signOuts_;

    bool alreadyAttached = false;
    try {
        co_await remote_.attachOrders(drawer.id, orders);
    } catch (const CashDrawerOrderAlreadyAttachedException& refusal) {
        debugPrint(refusal.message());
        alreadyAttached = true;
    } catch (const std::exception& error) {
        announceFailure(failureText(error));
        co_return false;
    }

    // One attached order makes the server refuse the whole list, without saying which.
    if (alreadyAttached && orders.size() > 1) {
        const auto waiting = co_await stillWaiting(orders, drawer.branchId);
        // Without the list of waiting orders, or with every order still on it, the refusal cannot
        // be narrowed down, and sending the same list again could go on forever.
        if (!waiting || waiting->size() == orders.size()) {
            announceFailure(ErrorMapper::cashDrawer(ApiException{"already attached", 422}));
            co_return false;
        }
        // Each retry sends a strictly shorter list, so the recursion ends: of three orders with
        // one attached, two are sent again. If none is left waiting, all count as attached and the
        // call succeeds below, as it does for a single order that was already attached.
        if (!waiting->isEmpty())
            co_return signOuts == signOuts_&& co_await attachOrders(*waiting);
    }

    if (signOuts == signOuts_) {
        ++generation_;
        lastError_.reset();
        co_await loadActiveDrawer({.branchId = drawer.branchId});
    }
    co_return true;
}

Task<std::optional<QList<AttachableOrderEntity>>>
CashDrawerRepositoryImpl::stillWaiting(QList<AttachableOrderEntity> orders, Scope branchId)
{
    const auto available = co_await bestEffort(remote_.fetchAvailableOrders(std::move(branchId)));
    if (!available)
        co_return std::nullopt;
    // Keeps the orders the server still offers, compared by id and in their old sequence. An empty
    // result means none is waiting, whereas `nullopt` above means that nobody knows.
    orders.removeIf([&](const AttachableOrderEntity& order) {
        return std::ranges::find(*available, order.id, &AttachableOrderEntity::id) == available->end();
    });
    co_return orders;
}

Task<std::optional<CashDrawerEntity>> CashDrawerRepositoryImpl::closeActiveDrawer(QString notes, double countedBalance)
{
    if (!activeDrawer_)
        co_return std::nullopt;
    CashDrawerEntity drawer = *activeDrawer_;
    if (!co_await sendClose(drawer.id, std::move(notes), countedBalance))
        co_return std::nullopt;

    co_await store_.clearSnapshot();
    // Checked again after the waits, since another drawer may have become active by now and must
    // not be dropped.
    if (isActive(drawer.id))
        setLive(std::nullopt);
    lastError_.reset();
    changes_.emit();

    drawer.status = "closed";
    drawer.timeClosed = nowSeconds();
    drawer.closingBalance = countedBalance;
    // Counted minus expected: 480 in the till against a balance of 500 gives -20, a surplus is
    // positive. When the amounts are hidden, no difference is worked out, as it would reveal the
    // balance.
    drawer.balanceDeficit = drawer.amountsHidden ? std::nullopt : std::optional{countedBalance - drawer.balance};
    co_return drawer;
}

Task<bool> CashDrawerRepositoryImpl::closeDrawerById(QString drawerId, QString notes, double countedBalance)
{
    if (!co_await sendClose(drawerId, std::move(notes), countedBalance))
        co_return false;

    if (isActive(drawerId)) {
        setLive(std::nullopt);
        co_await store_.clearSnapshot();
    }
    lastError_.reset();
    changes_.emit();
    co_return true;
}

/// Closes the drawer on the server and keeps its notes, or announces why it stays open.
Task<bool> CashDrawerRepositoryImpl::sendClose(QString drawerId, QString notes, double countedBalance)
{
    try {
        co_await remote_.closeDrawer(drawerId, countedBalance);
    } catch (const CashDrawerAlreadyClosedException& refusal) {
        // A drawer that is closed already is what the caller wanted, so this goes on as a success
        // and the notes are still saved.
        debugPrint(refusal.message());
    } catch (const std::exception& error) {
        announceFailure(failureText(error));
        co_return false;
    }
    // Comes before the wait for the notes, so that a read from before the close is outdated at
    // once and cannot bring the drawer back.
    ++generation_;
    co_await store_.saveCloseNotes(drawerId, notes);
    co_return true;
}

} // namespace vantrel::cash_drawer
