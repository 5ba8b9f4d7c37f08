#pragma once

#include "runtime/task.h"

#include <QDateTime>

#include <chrono>

namespace vantrel {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The source of every "now", timer, delay and time-out. Tests put their own in its place.
class Clock {
public:
    using Ticket = std::uint64_t;

    virtual ~Clock() = default;

    virtual qint64 unixMillis() const = 0;
    /// Never jumps when the system's time is set: for ages and lapses.
    virtual Duration monotonic() const = 0;
    /// Tickets are never reused, also not by another clock.
    virtual Ticket schedule(Duration after, Callback callback) = 0;
    virtual void cancel(Ticket ticket) = 0;

    static Clock& current();
    /// Null brings the system's clock back.
    static void install(Clock* clock);

protected:
    static Ticket newTicket();
};

/// Local time.
QDateTime now();
qint64 nowMillis();
qint64 nowSeconds();
Duration monotonicNow();

/// Stops when destroyed. Starting it again replaces what was pending.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(Duration after, Callback callback);
    void repeat(Duration every, Callback callback);
    void stop();
    bool isActive() const { return ticket_.has_value(); }

private:
    std::optional<Clock::Ticket> ticket_;
};

Task<> delay(Duration duration);

class TimeoutException : public Error {
public:
    TimeoutException() : Error("Timed out") {}
};

/// The outcome of `task`, or `TimeoutException`. Only the wait ends: the task runs on.
template <typename T>
Task<T> withTimeout(Task<T> task, Duration limit)
{
    const Completer<T> first;
    Timer timer;
    timer.start(limit, [first] { first.fail(TimeoutException{}); });
    completeWith(first, std::move(task));
    co_return co_await first.future();
}

template <typename T>
Task<T> withTimeout(Future<T> future, Duration limit)
{
    return withTimeout(asTask(std::move(future)), limit);
}

} // namespace vantrel
