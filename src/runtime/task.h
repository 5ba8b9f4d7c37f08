#pragma once

#include "runtime/event_queue.h"
#include "runtime/future.h"
#include "runtime/log.h"

#include <QObject>
#include <QPointer>

#include <qcorotask.h>

namespace vantrel {

/// A coroutine. It starts when called and runs to its end whether or not it is awaited. Write it as a named function
/// that takes its arguments by value.
template <typename T = void>
using Task = QCoro::Task<T>;

/// Lets a task run on unawaited, and reports its failure.
void spawn(Task<> task);

template <typename T>
Task<> withoutResult(Task<T> task)
{
    co_await task;
}

template <typename T>
void spawn(Task<T> task)
{
    spawn(withoutResult(std::move(task)));
}

template <typename T>
Task<T> asTask(Future<T> future)
{
    co_return co_await future;
}

/// Hands the outcome of `task` to `completer`.
template <typename T>
Task<> completeWith(Completer<T> completer, Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completer.complete();
        } else {
            completer.complete(co_await task);
        }
    } catch (...) {
        completer.fail(std::current_exception());
    }
}

/// The result of `task` for several waiters, as when callers join a read in flight.
template <typename T>
Future<T> share(Task<T> task)
{
    const Completer<T> completer;
    completeWith(completer, std::move(task));
    return completer.future();
}

/// The outcome of `task`, or `Cancelled` when `owner` was destroyed meanwhile.
template <typename T>
Task<T> whileAlive(QPointer<const QObject> owner, Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            if (owner)
                co_return;
        } else {
            T result = co_await task;
            if (owner)
                co_return result;
        }
    } catch (const std::exception&) {
        if (owner)
            throw;
    }
    throw Cancelled{};
}

/// Lets everything already queued run first.
Future<> nextTurn();

/// Once the loop has nothing left to do and is about to wait for more: for work that may come a little later, so that
/// what the user waits for goes first.
Future<> loopIdle();

/// Runs `work` on the UI thread once its loop has nothing left to do, in the order given: for work that need not delay
/// the frame, such as deleting what a screen no longer shows.
void whenLoopIdle(Callback work);
/// Runs what `whenLoopIdle` holds now: for a loop driven by hand that never waits, as in a test.
void runLoopIdleWork();

/// Ends the program's work: lets the workers finish, unwinds every suspended coroutine with `Cancelled` and drops
/// what is queued. Call it while the objects that those coroutines belong to still exist.
void cancelPendingWork();

} // namespace vantrel
