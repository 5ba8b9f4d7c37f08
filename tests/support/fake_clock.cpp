/*
 * Runs timers from a map sorted by due time and then by ticket, and only while `advance` moves the
 * elapsed time past them. The constructor installs the clock and the destructor uninstalls it.
 */
#include "support/fake_clock.h"

#include "support/async.h"

namespace vantrel::test {

FakeClock::FakeClock(const QDateTime& start)
{
    setNow(start);
    install(this);
}

FakeClock::~FakeClock()
{
    install(nullptr);
}

void FakeClock::advance(Duration by)
{
    const Duration end = elapsed_ + by;
    // Work already queued gets to set its timers at the present time, before any time passes.
    settle();
    while (!pending_.empty() && pending_.begin()->first.first <= end) {
        // Taken out before it runs, so its callback may schedule or cancel freely; a timer it sets
        // within `by` still fires in this call.
        const auto due = pending_.extract(pending_.begin());
        elapsed_ = due.key().first;
        runGuarded(due.mapped());
        settle();
    }
    elapsed_ = end;
}

void FakeClock::setNow(const QDateTime& time)
{
    startMillis_ = time.toMSecsSinceEpoch() - elapsed_.count();
}

bool FakeClock::hasTimerIn(Duration wait) const
{
    return std::ranges::any_of(pending_, [&](const auto& entry) { return entry.first.first == elapsed_ + wait; });
}

Clock::Ticket FakeClock::schedule(Duration after, Callback callback)
{
    const Ticket ticket = newTicket();
    pending_.emplace(std::pair{elapsed_ + std::max(after, 0ms), ticket}, std::move(callback));
    return ticket;
}

void FakeClock::cancel(Ticket ticket)
{
    std::erase_if(pending_, [ticket](const auto& entry) { return entry.first.second == ticket; });
}

} // namespace vantrel::test
