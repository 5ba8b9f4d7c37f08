#pragma once

#include "runtime/clock.h"

#include <map>

namespace vantrel::test {

/// The program's clock for as long as it exists. Time stands still until `advance` moves it.
class FakeClock : public Clock {
public:
    /// Local time; a Tuesday noon unless given.
    explicit FakeClock(const QDateTime& start = QDateTime{QDate{2026, 3, 10}, QTime{12, 0}});
    ~FakeClock() override;

    /// Fires the timers that fall due, in order, and lets each one's work settle before the next.
    void advance(Duration by);
    /// Sets the system's time without firing anything.
    void setNow(const QDateTime& time);
    /// Whether a timer is due exactly that far from now: tells that the code has reached its wait.
    bool hasTimerIn(Duration wait) const;

    qint64 unixMillis() const override { return startMillis_ + elapsed_.count(); }
    Duration monotonic() const override { return elapsed_; }
    Ticket schedule(Duration after, Callback callback) override;
    void cancel(Ticket ticket) override;

private:
    qint64 startMillis_ = 0;
    Duration elapsed_ = 24h;
    std::map<std::pair<Duration, Ticket>, Callback> pending_;
};

} // namespace vantrel::test
