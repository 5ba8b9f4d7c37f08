/*
 * Routes the free time functions, `Timer` and `delay` through `Clock::current()`, so that
 * installing another clock redirects them together. The system clock backs each ticket with a Qt
 * timer and runs its callback once from the event loop. `Timer` holds at most one ticket and
 * builds repetition out of single shots.
 */
#include "runtime/clock.h"

#include <QObject>
#include <QTimerEvent>

#include <algorithm>
#include <limits>
#include <map>

namespace vantrel {
namespace {

class SystemClock : public Clock, private QObject {
public:
    qint64 unixMillis() const override { return QDateTime::currentMSecsSinceEpoch(); }

    Duration monotonic() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    Ticket schedule(Duration after, Callback callback) override
    {
        const Ticket ticket = newTicket();
        // Qt counts the wait in an `int` of milliseconds: -5 ms becomes 0, and the longest wait is
        // about 24.8 days.
        const Duration wait = std::clamp(after, 0ms, Duration{std::numeric_limits<int>::max()});
        pending_.emplace(ticket, Pending{startTimer(wait, Qt::PreciseTimer), std::move(callback)});
        return ticket;
    }

    void cancel(Ticket ticket) override
    {
        // A ticket that has fired or was cancelled before yields an empty node, so cancelling it
        // again does nothing.
        if (const auto node = pending_.extract(ticket))
            killTimer(node.mapped().timerId);
    }

private:
    struct Pending {
        int timerId;
        Callback callback;
    };

    void timerEvent(QTimerEvent* event) override
    {
        const int id = event->timerId();
        // A Qt timer repeats until it is killed; this makes it a single shot.
        killTimer(id);
        const auto due = std::ranges::find(pending_, id, [](const auto& entry) { return entry.second.timerId; });
        // The entry leaves the map before the call, so the callback may schedule or cancel; the
        // temporary node keeps it alive until it returns.
        if (due != pending_.end())
            runGuarded(pending_.extract(due).mapped().callback);
    }

    std::map<Ticket, Pending> pending_;
};

Clock* installed = nullptr;

} // namespace

Clock& Clock::current()
{
    if (installed)
        return *installed;
    // Never destroyed, so that a timer in a static object can still stop.
    static Clock* const system = new SystemClock;
    return *system;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}

Clock::Ticket Clock::newTicket()
{
    static Ticket last = 0;
    return ++last;
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMillis());
}

qint64 nowMillis()
{
    return Clock::current().unixMillis();
}

qint64 nowSeconds()
{
    return nowMillis() / 1000;
}

Duration monotonicNow()
{
    return Clock::current().monotonic();
}

void Timer::start(Duration after, Callback callback)
{
    stop();
    ticket_ = Clock::current().schedule(after, [this, callback = std::move(callback)] {
        // Cleared first, so that the callback sees an inactive timer and a restart from within it
        // is kept.
        ticket_.reset();
        callback();
    });
}

void Timer::repeat(Duration every, Callback callback)
{
    start(every, [this, every, callback = std::move(callback)] {
        // Armed again before the call, so that the callback can end the repetition with `stop()`.
        repeat(every, callback);
        callback();
    });
}

void Timer::stop()
{
    if (ticket_)
        Clock::current().cancel(*std::exchange(ticket_, std::nullopt));
}

Task<> delay(Duration duration)
{
    const Completer<> elapsed;
    // Lives in the coroutine's frame, so unwinding the wait also cancels the timer.
    Timer timer;
    timer.start(duration, [elapsed] { elapsed.complete(); });
    co_await elapsed.future();
}

} // namespace vantrel
