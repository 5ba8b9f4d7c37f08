/*
 * Finds today's paid orders that were never marked as finished, by paging through the dashboard's
 * order list. `fetchUnmarked` keeps one shared scan in `memo_`, so callers with the same branch
 * and day join it, running or finished, until it is `reuseSeconds` old. A failed scan removes
 * itself from the memo, and the next call starts afresh. The generation number ties each scan to
 * its own memo entry.
 */
#include "features/reports/data/unmarked_orders_data_source.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "features/menu/domain/branch_repository.h"
#include "runtime/clock.h"

namespace vantrel::reports {
namespace {

/// Above this a time is in milliseconds.
constexpr qint64 millisecondsFrom = 100'000'000'000;

// Gives seconds, with 0 for an order without a time: 1'700'000'000'000 becomes 1'700'000'000,
// which itself would pass unchanged.
qint64 timeOf(const Json& order)
{
    const Json& time = json::at(order, "time");
    if (time.is_null())
        return 0;
    if (!time.is_number())
        throw JsonError{"An order's time is not a number"};
    const qint64 seconds = json::truncated(time).value_or(0);
    return seconds > millisecondsFrom ? seconds / 1000 : seconds;
}

bool isUnmarked(const Json& order, qint64 time, qint64 cutOff)
{
    static const QStringList endedStatuses{"cancelled", "canceled", "returned", "rejected"};
    // Compared exactly, as the back office writes them: "Delivered" is not one of them.
    static const QStringList endedProgress{"delivered", "received", "cancelled"};
    const std::optional<bool> paid = json::as<bool>(json::at(order, "paid"));
    const std::optional<QString> status = json::as<QString>(json::at(order, "status"));
    const std::optional<QString> progress = json::as<QString>(json::at(order, "progress"));
    // A missing `paid` is not equal to true, so such an order is left out, whereas a missing
    // status or progress does not exclude one. Status is compared without regard to case.
    return paid == true && time != 0 && time <= cutOff && !(status && endedStatuses.contains(status->toLower())) &&
           !(progress && endedProgress.contains(*progress));
}

// A missing total counts as 0, but one of another type throws and so fails the whole scan. Any
// method other than "cash", also a missing one, becomes "card".
UnmarkedOrder unmarkedOf(const Json& order, qint64 time)
{
    const Json& total = json::at(order, "total");
    if (!total.is_null() && !total.is_number())
        throw JsonError{"An order's total is not a number"};
    const std::optional<QString> method = json::textOf(json::at(order, "paymentMethod"));
    return {.id = json::textOf(json::firstOf(order, {"orderId", "_id", "id"})).value_or(QString{}),
            .time = time,
            .total = json::as<double>(total).value_or(0),
            .method = method && method->toLower() == "cash" ? "cash" : "card",
            .fromMenu = true};
}

} // namespace

UnmarkedOrdersDataSourceImpl::UnmarkedOrdersDataSourceImpl(ApiClient& api, const menu::BranchRepository& branches)
    : api_(api), branches_(branches)
{}

Task<QList<UnmarkedOrder>> UnmarkedOrdersDataSourceImpl::fetchUnmarked(QDateTime cutOff, QDateTime midnight)
{
    // No value stands for all branches; an empty id is treated the same way.
    std::optional<QString> branchId = branches_.allBranches() ? std::nullopt : branches_.selectedBranchId();
    if (branchId && branchId->isEmpty())
        branchId.reset();
    const qint64 midnightSeconds = midnight.toSecsSinceEpoch();
    // All branches give a key such as "*|1700000000". Midnight is part of it, so a new day starts
    // a new scan. The cut-off is not, so a reused answer keeps the cut-off of the call that
    // started it.
    const QString key = branchId.value_or("*") + '|' + QString::number(midnightSeconds);
    const qint64 started = nowSeconds();
    if (!memo_ || memo_->key != key || started - memo_->startedAt >= reuseSeconds) {
        const int generation = ++generation_;
        memo_ =
            Memo{key, started, generation,
                 share(scanAndForgetOnFailure(scan(branchId, cutOff.toSecsSinceEpoch(), midnightSeconds), generation))};
    }
    // A copy, because `memo_` may be reset or replaced during the wait.
    const Future<QList<UnmarkedOrder>> shared = memo_->scan;
    co_return co_await shared;
}

void UnmarkedOrdersDataSourceImpl::forget()
{
    // A scan already running is not stopped; those waiting for it still get its answer.
    memo_.reset();
}

Task<QList<UnmarkedOrder>> UnmarkedOrdersDataSourceImpl::scanAndForgetOnFailure(Task<QList<UnmarkedOrder>> scan,
                                                                                int generation)
{
    try {
        co_return co_await scan;
    } catch (const std::exception&) {
        // If a newer scan has taken the memo in the meantime, the late failure of an older one
        // must not throw it away.
        if (memo_ && memo_->generation == generation)
            memo_.reset();
        // Passed on so that everyone sharing the scan learns of the failure.
        throw;
    }
}

// Relies on the pages running from newest to oldest: the first page with an order from before
// midnight is the last one asked for. `maxPages` bounds the requests in any case.
Task<QList<UnmarkedOrder>> UnmarkedOrdersDataSourceImpl::scan(std::optional<QString> branchId, qint64 cutOff,
                                                              qint64 midnight)
{
    QList<UnmarkedOrder> found;
    for (int page = 1; page <= maxPages; ++page) {
        QueryParams query{{"page", page}, {"length", pageLength}};
        if (branchId)
            query.append({"branches", queryComponent(*branchId)});
        const Json answer = co_await api_.get("/dashboard/orders", {.queryParams = query});
        const Json& orders = json::at(answer, "orders");
        if (!orders.is_null() && !orders.is_array())
            throw JsonError{"The orders are not a list"};

        bool reachedYesterday = false;
        for (const Json& order : json::elements(orders)) {
            if (!order.is_object())
                continue;
            const qint64 time = timeOf(order);
            // The rest of the page is still read after an older order, so one from today that
            // follows it is not lost. An order without a time does not count as yesterday's, and
            // `isUnmarked` turns it down.
            if (time != 0 && time < midnight)
                reachedYesterday = true;
            else if (isUnmarked(order, time, cutOff))
                found.append(unmarkedOf(order, time));
        }
        // A page that is not full is the last one; elements skipped above still count towards its
        // length.
        if (reachedYesterday || std::ssize(json::elements(orders)) < pageLength)
            break;
    }
    // Newest first; orders of the same second keep the order in which they were received.
    std::ranges::stable_sort(found, std::greater{}, &UnmarkedOrder::time);
    co_return found;
}

} // namespace vantrel::reports
