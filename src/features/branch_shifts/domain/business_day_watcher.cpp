/*
 * Keeps asking for the shift status of the selected branch and posts an event when its business
 * day ends. Each check arms the timer for the next one, with a wait taken from the phase: near the
 * next boundary where its time is known, else a fixed interval. While the last shift runs its
 * expected end is remembered, so the timer can post the event even if the server cannot be reached
 * by then. A change of branch drops that time and asks again.
 */
#include "features/branch_shifts/domain/business_day_watcher.h"

#include "core/events/app_event_bus.h"
#include "features/menu/domain/branch_repository.h"

#include <QScopeGuard>

#include <algorithm>

namespace vantrel::branch_shifts {
namespace {

using std::chrono::seconds;

constexpr seconds shortestWait = 30s;
constexpr seconds longestWait = 1h;
constexpr seconds retryWait = 5min;
constexpr seconds idleWait = 15min;
/// So that the server has passed a shift's boundary when it is asked.
constexpr seconds margin = 5s;

/// The server's figure, held where adding to it cannot overflow.
qint64 bounded(qint64 figure)
{
    constexpr qint64 limit = qint64{1} << 48;
    return std::clamp(figure, -limit, limit);
}

seconds delayFor(const ShiftDayStatus& status)
{
    switch (status.phase) {
    case ShiftDayPhase::running:
    case ShiftDayPhase::lastShiftRunning:
        // An empty optional compares as less than any number, so a missing figure and a negative
        // one both lead to the retry wait. With 600 seconds remaining the wait is 605.
        return status.remaining >= 0 ? seconds{bounded(*status.remaining)} + margin : retryWait;
    case ShiftDayPhase::betweenShifts:
        // This figure is a point in Unix time, unlike the remaining time above. A moment already
        // past gives a negative wait, which schedule() raises to the shortest one.
        return status.nextShiftTime ? seconds{bounded(*status.nextShiftTime) - nowSeconds()} + margin : retryWait;
    case ShiftDayPhase::dayOver: return idleWait;
    case ShiftDayPhase::unknown: break;
    }
    return retryWait;
}

} // namespace

BusinessDayWatcher::BusinessDayWatcher(BranchShiftsRepository& shifts, menu::BranchRepository& branches,
                                       AppEventBus& bus, Hooks hooks)
    : shifts_(shifts), branches_(branches), bus_(bus), hooks_(std::move(hooks))
{}

void BusinessDayWatcher::start()
{
    branchChanges_ = branches_.changes().listen([this] {
        // The remembered end belongs to the branch selected before.
        lastShiftEndsAt_.reset();
        refresh();
    });
    refresh();
}

void BusinessDayWatcher::refresh()
{
    if (!checking_)
        spawn(check());
}

Task<> BusinessDayWatcher::check()
{
    const QString branchId = selectedBranchId();
    if (branchId.isEmpty() || !hooks_.isSignedIn()) {
        // No request is made, but the timer is still armed; otherwise the checks would stop for
        // good.
        schedule(idleWait);
        co_return;
    }
    checking_ = true;
    // Clears the flag on every way out, also when an exception leaves the coroutine; a flag left
    // set would block all later checks.
    const auto done = qScopeGuard([this] { checking_ = false; });
    const ShiftDayStatus status = co_await shifts_.currentStatus(branchId);
    // Armed before the steps below, so the next check does not depend on how they end.
    schedule(delayFor(status));
    try {
        warnOnShiftCountMismatch(status);
    } catch (const JsonError& error) {
        // The comparison is only for the log, and must not keep the day from ending.
        debugPrint("The working days cannot be read: " + error.message());
    }
    follow(status, branchId);
}

void BusinessDayWatcher::follow(const ShiftDayStatus& status, const QString& branchId)
{
    // Without an answer the remembered end is kept, so the day can still be closed on time.
    if (status.phase == ShiftDayPhase::unknown)
        return;
    lastShiftEndsAt_.reset();
    // At second 1000 with 600 remaining, the end is set to 1600.
    if (status.phase == ShiftDayPhase::lastShiftRunning && status.remaining)
        lastShiftEndsAt_ = nowSeconds() + bounded(*status.remaining);
    if (status.phase == ShiftDayPhase::dayOver)
        announce(branchId, nowSeconds());
}

void BusinessDayWatcher::schedule(seconds wait)
{
    // A wait of two hours is cut to one, so long shifts are checked again on the way.
    timer_.start(std::clamp(wait, shortestWait, longestWait), [this] { onTimer(); });
}

void BusinessDayWatcher::onTimer()
{
    // The timer may also fire before the end, after a shortened wait; then only the refresh below
    // happens.
    if (lastShiftEndsAt_ && nowSeconds() >= *lastShiftEndsAt_) {
        // Emptied as it is read, so the next timer does not announce the same end again.
        const qint64 endedAt = *std::exchange(lastShiftEndsAt_, std::nullopt);
        if (const QString branchId = selectedBranchId(); !branchId.isEmpty())
            announce(branchId, endedAt);
    }
    refresh();
}

void BusinessDayWatcher::announce(const QString& branchId, qint64 endedAt)
{
    debugPrint(QString{"The business day of %1 ended at %2"}.arg(branchId, QString::number(endedAt)));
    bus_.emit(BusinessDayEnded{});
}

void BusinessDayWatcher::warnOnShiftCountMismatch(const ShiftDayStatus& status) const
{
    const int expected = hooks_.expectedShiftsToday();
    if (status.todayShifts && *status.todayShifts != expected) {
        debugPrint(QString{"The server counts %1 shifts today, the working days %2: %3"}
                       .arg(*status.todayShifts)
                       .arg(expected)
                       .arg(status.toString()));
    }
}

QString BusinessDayWatcher::selectedBranchId() const
{
    return branches_.selectedBranchId().value_or(QString{});
}

} // namespace vantrel::branch_shifts
