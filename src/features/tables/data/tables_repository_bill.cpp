/*
 * Opens, rereads, changes and pays the bill held in screen_. A write marks that bill as behind
 * when it succeeded or its outcome is in doubt, and starts a reread; payment is refused while the
 * mark stands. Each read takes a ticket from screen_ before its request and hands it back with the
 * answer, so screen_ decides whether the answer still counts. Failed writes become an actionError_
 * or a plain result, but the first fetch in cancelAllOrdersOnTable throws to its caller.
 */
#include "core/network/error_mapper.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/printer_logger.h"
#include "features/tables/data/table_receipt.h"
#include "features/tables/data/tables_repository_impl.h"
#include "runtime/best_effort.h"
#include "runtime/clock.h"

namespace vantrel::tables {
namespace {

/// An action does not wait long for its bill to be read back. The read itself goes on.
Task<> waitBrieflyFor(Task<> readBack)
{
    co_await bestEffort("Reading the bill back", withTimeout(std::move(readBack), 3s));
}

bool hasOrders(const std::optional<TableSessionModel>& bill)
{
    return bill && !bill->orders.isEmpty();
}

// An order that is not on the shown bill counts as unpaid, as does any order when no bill is
// shown.
bool hasPaidOrder(const std::optional<TableSessionModel>& bill, const QString& orderId)
{
    const auto isIt = [&](const orders::OrderModel& order) { return order.id == orderId && order.paid; };
    return bill && std::ranges::any_of(bill->orders, isIt);
}

bool outcomeUnknown(const std::exception& failure)
{
    return ErrorMapper::isTransportFailure(failure) && !ErrorMapper::neverReachedServer(failure);
}

/// Only the server's refusal or a request that never left proves that nothing was booked. A gateway's 504 or an
/// unreadable answer may stand in front of a payment that went through.
bool paymentMayBeBooked(const std::exception& failure)
{
    // Statuses 400 to 499 are refusals: 409 gives false, while 302 and 500 give true.
    if (const auto* answer = dynamic_cast<const ApiException*>(&failure))
        return answer->statusCode() < 400 || answer->statusCode() >= 500;
    return !ErrorMapper::neverReachedServer(failure);
}

} // namespace

std::optional<QString> TablesRepositoryImpl::billTableId() const
{
    return screen_.table() ? std::optional{screen_.table()->tableId} : std::nullopt;
}

Task<> TablesRepositoryImpl::openTableSession(QString floorId, QString tableId)
{
    const auto read = screen_.open({floorId, tableId});
    actionError_.reset();
    // Emitted before the request, so listeners can show the opening state while the answer is
    // awaited.
    changes_.emit();

    std::optional<TableSessionModel> answer;
    std::optional<QString> failureSentence;
    try {
        answer = co_await source_.fetchTableSession(floorId, tableId);
    } catch (const std::exception& failure) {
        failureSentence = ErrorMapper::friendly(failure);
    }

    // Checked for success and failure alike: when this opening no longer counts, neither its bill
    // nor its error may reach the screen.
    if (!screen_.endOpening(read))
        co_return;
    if (!failureSentence)
        screen_.apply(read, tableId, std::move(answer));
    else if (screen_.applyFailure(read, tableId))
        actionError_ = failureSentence;
    changes_.emit();
}

Task<TablesRepositoryImpl::BillRead> TablesRepositoryImpl::reread(TableRef table, WhenNoBill whenNoBill)
{
    const auto read = screen_.startRead();
    try {
        const auto answer = co_await source_.fetchTableSession(table.floorId, table.tableId);
        // With KeepShown an empty answer is not applied, yet the read still reports success
        // without a bill.
        if ((answer || whenNoBill == WhenNoBill::Apply) && screen_.apply(read, table.tableId, answer))
            changes_.emit();
        co_return BillRead{.succeeded = true, .bill = answer};
    } catch (const std::exception&) {
        // The failure is only reported through `succeeded`; the shown bill and actionError_ stay
        // as they were.
        co_return BillRead{};
    }
}

Task<bool> TablesRepositoryImpl::refreshCurrentSession()
{
    const auto table = screen_.table();
    if (!table)
        co_return true;
    // A bill that could not be read goes through a full opening again, which also puts a new
    // failure into actionError_. With no table open there is nothing to refresh, and that counts
    // as success.
    if (screen_.isUnknown()) {
        co_await openTableSession(table->floorId, table->tableId);
        co_return !screen_.isUnknown();
    }
    co_return (co_await reread(*table)).succeeded;
}

void TablesRepositoryImpl::clearSession()
{
    screen_.clear();
    actionError_.reset();
    changes_.emit();
}

void TablesRepositoryImpl::noteFailedWrite(const std::exception& failure, const std::optional<TableRef>& table)
{
    actionError_ = ErrorMapper::friendlyWrite(failure);
    if (table && outcomeUnknown(failure))
        doubtBill(*table);
}

/// A write may have been recorded, so the bill cannot be paid until it has been read again.
void TablesRepositoryImpl::doubtBill(const TableRef& table)
{
    // Marked before the read is spawned, so payRefusal answers "tableBillUpdating" while the read
    // is under way.
    screen_.markBehind(table.tableId);
    spawn(reread(table));
}

Task<std::optional<orders::OrderModel>> TablesRepositoryImpl::addItemsToCurrentTable(TableRound round)
{
    const TableRef table{round.floorId, round.tableId};
    // The guard lives until the coroutine ends, so isActing also covers the brief wait for the
    // bill below.
    const auto acting = beginAction();
    orders::OrderModel order;
    try {
        order = co_await source_.addOrderToTable(round);
    } catch (const std::exception& failure) {
        noteFailedWrite(failure, table);
        co_return std::nullopt;
    }

    screen_.markBehind(table.tableId);
    co_await waitBrieflyFor(withoutResult(reread(table, WhenNoBill::KeepShown)));
    spawn(fetchFloors(round.branchId));
    co_return order;
}

Task<bool> TablesRepositoryImpl::removeOrderFromCurrentTable(QString orderId)
{
    // Copied before the request, because the cashier may open another table while the removal is
    // under way. The reread below must concern the table the order came from.
    const auto table = screen_.table();
    const auto acting = beginAction();
    bool removed = false;
    try {
        removed = co_await source_.removeOrderFromGroup(orderId, hasPaidOrder(bill(), orderId));
    } catch (const std::exception& failure) {
        noteFailedWrite(failure, table);
    }

    if (removed && table) {
        screen_.markBehind(table->tableId);
        co_await waitBrieflyFor(rereadThenFreeIfEmpty(*table));
    }
    co_return removed;
}

Task<> TablesRepositoryImpl::rereadThenFreeIfEmpty(TableRef table)
{
    const BillRead read = co_await reread(table);
    // The screen may hold a newer bill than this read. If the last order is removed and another
    // round arrives meanwhile, this read can be empty while the screen shows one order, and the
    // table must stay taken. A failed read frees nothing either, as it does not prove the table
    // empty.
    const bool newerReadHasOrders = screen_.shows(table.tableId) && hasOrders(bill());
    if (read.succeeded && !hasOrders(read.bill) && !newerReadHasOrders)
        spawn(freeTableThenRefresh(table));
}

// Turns an exception into false, so that one failed removal does not end the counting in
// cancelAllOrdersOnTable.
Task<bool> TablesRepositoryImpl::tryRemove(QString orderId, bool paid)
{
    try {
        co_return co_await source_.removeOrderFromGroup(orderId, paid);
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<CancelledOrders> TablesRepositoryImpl::cancelAllOrdersOnTable(QString floorId, QString tableId)
{
    const TableRef table{floorId, tableId};
    const auto acting = beginAction();
    // Read afresh instead of from screen_, since the table need not be the one on screen and its
    // orders may have changed.
    const auto fresh = co_await source_.fetchTableSession(floorId, tableId);
    if (!hasOrders(fresh)) {
        // An open group without orders still holds the table, so it is freed. Without a group id
        // nothing is done.
        if (fresh && !fresh->currentGroupId.value_or(QString{}).isEmpty())
            spawn(freeTableThenRefresh(table));
        co_return CancelledOrders{};
    }

    std::vector<Task<bool>> removals;
    for (const orders::OrderModel& order : fresh->orders)
        removals.push_back(tryRemove(order.id, order.paid));
    CancelledOrders counts;
    for (Task<bool>& removal : removals) {
        const bool removed = co_await removal;
        ++(removed ? counts.success : counts.failed);
    }

    if (screen_.shows(tableId))
        doubtBill(table);
    // The table is freed only when every order went. With three orders and one refusal the counts
    // are 2 and 1, and the table and its coupon stay.
    if (counts.failed == 0) {
        coupons_.forget(tableId);
        spawn(freeTableThenRefresh(table));
    }
    co_return counts;
}

// The order of the checks matters: the total is compared only once the bill is known to be
// current. If the cashier confirmed 120 and the bill now says 150, the answer is
// "tableBillChanged". An expected bill without a group id skips the group comparison.
std::optional<QString> TablesRepositoryImpl::payRefusal(const ExpectedBill& expected) const
{
    // The server writes an empty group id for a table without an open bill.
    if (!bill() || bill()->currentGroupId.value_or(QString{}).trimmed().isEmpty())
        return "tableNoOpenBill";
    if (expected.groupId && expected.groupId != bill()->currentGroupId)
        return "tableBillChanged";
    if (screen_.isBehind())
        return "tableBillUpdating";
    if (!orders::isSameAmount(bill()->grandTotal, expected.total))
        return "tableBillChanged";
    return std::nullopt;
}

Task<std::optional<TablePaymentResult>> TablesRepositoryImpl::payCurrentTable(ExpectedBill expected,
                                                                              TablePayment payment)
{
    // This also clears an error left by an earlier action when payment may go ahead.
    actionError_ = payRefusal(expected);
    if (actionError_) {
        changes_.emit();
        co_return std::nullopt;
    }

    const TableRef table = *screen_.table();
    // Copied, because the screen can change during the payment while the cross-check and receipt
    // need the bill as it was paid. The group id below is present, as payRefusal has just checked
    // it.
    const TableSessionModel paidBill = *bill();
    const QString groupId = *paidBill.currentGroupId;
    const auto acting = beginAction();
    TablePaymentResult result;
    try {
        result = co_await source_.payTableGroup(groupId, payment);
    } catch (const std::exception& failure) {
        actionError_ = ErrorMapper::friendlyWrite(failure);
        if (paymentMayBeBooked(failure))
            doubtBill(table);
        co_return std::nullopt;
    }
    if (!result.success)
        co_return result;
    // Success together with a session id means that the group was not booked, so the bill stays
    // open and no receipt is built.
    if (result.groupPaymentSessionId) {
        printer::printerLog("⚠️ PAY-TABLE: grouped pay opened session ", *result.groupPaymentSessionId,
                            " instead of booking group ", groupId);
        actionError_ = "tablePayNotBooked";
        co_return std::nullopt;
    }

    result.bookedOther = crossCheckInvoice(result, paidBill, payment.total);
    // The payment is already booked here. A receipt that cannot be built is logged and left empty,
    // so that the paid bill is still closed and the result returned.
    try {
        result.receiptOrder = receiptOrderOf(result, paidBill, payment);
    } catch (const std::exception& failure) {
        printer::printerLog("🧾 PAY-TABLE: receipt build failed: ", failure);
    }
    closePaidBill(table);
    co_return result;
}

void TablesRepositoryImpl::closePaidBill(const TableRef& table)
{
    coupons_.forget(table.tableId);
    // The screen is cleared only if it still shows the paid table; a table opened in the meantime
    // keeps its bill. Listeners hear of it through the floors' refresh and the end of the action.
    if (screen_.shows(table.tableId))
        screen_.clear();
    spawn(freeTableThenRefresh(table));
}

} // namespace vantrel::tables
