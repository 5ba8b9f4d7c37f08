#pragma once

#include "runtime/task.h"

#include <QString>

#include <memory>

class QThreadPool;

namespace vantrel {
namespace detail {

/// `job` runs in `pool`; `done` then runs on the UI thread.
void startJob(QThreadPool* pool, Callback job, Callback done);
QThreadPool* sharedPool();
bool workersBusy();
void waitForWorkers();
/// Steps that a thread of a subsystem's own takes without waiting on the outside world, and whose outcome it posts,
/// such as connecting to a printer on the local network. Any thread. Tests wait for none, as for the workers, before
/// they move the clock; the program never waits for them.
void countThreadSteps(int change);
bool threadStepsPending();

template <typename Job, typename T = std::invoke_result_t<Job&>>
Task<T> runIn(QThreadPool* pool, Job job)
{
    const auto outcome = std::make_shared<FutureState<T>>();
    const Completer<> finished;
    startJob(
        pool,
        [outcome, job = std::make_shared<Job>(std::move(job))] {
            try {
                if constexpr (std::is_void_v<T>)
                    (*job)();
                else
                    outcome->value.emplace((*job)());
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [finished] { finished.complete(); });
    co_await finished.future();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome->value);
}

/// `first` runs in `pool` and hands its result straight to `then` in the shared pool, without waiting for a turn of
/// the UI thread between the two, which may be busy; `then`'s result or either's failure comes back here. What `first`
/// gave is freed on a worker of its own, so that the result does not wait for that.
template <typename First, typename Then, typename Middle = std::invoke_result_t<First&>,
          typename T = std::invoke_result_t<Then&, const Middle&>>
Task<T> runInThen(QThreadPool* pool, First first, Then then)
{
    const auto outcome = std::make_shared<FutureState<T>>();
    const Completer<> finished;
    // Set by the first job before its end is posted, read on the UI thread after.
    const auto handedOn = std::make_shared<bool>(false);
    startJob(
        pool,
        [outcome, finished, handedOn, first = std::make_shared<First>(std::move(first)),
         then = std::make_shared<Then>(std::move(then))] {
            std::shared_ptr<const Middle> middle;
            try {
                middle = std::make_shared<const Middle>((*first)());
            } catch (...) {
                outcome->error = std::current_exception();
                return;
            }
            *handedOn = true;
            startJob(
                sharedPool(),
                [outcome, then, middle = std::move(middle)]() mutable {
                    try {
                        if constexpr (std::is_void_v<T>)
                            (*then)(*middle);
                        else
                            outcome->value.emplace((*then)(*middle));
                    } catch (...) {
                        outcome->error = std::current_exception();
                    }
                    startJob(sharedPool(), [freed = std::move(middle)] {}, [] {});
                },
                [finished] { finished.complete(); });
        },
        [finished, handedOn] {
            if (!*handedOn)
                finished.complete();
        });
    co_await finished.future();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome->value);
}

} // namespace detail

/// Runs pure, heavy work off the UI thread. `job` captures values only; its result or failure comes back here.
template <typename Job>
auto runOnWorker(Job job)
{
    return detail::runIn(detail::sharedPool(), std::move(job));
}

/// One long-lived thread that runs its jobs strictly in order. Destroying it finishes the jobs it was given.
class SerialWorker {
public:
    explicit SerialWorker(const QString& name);
    ~SerialWorker();

    template <typename Job>
    auto run(Job job)
    {
        return detail::runIn(pool_.get(), std::move(job));
    }

    /// Runs `job` here and hands its result to `then` on a shared worker, with no turn of the UI thread between.
    template <typename Job, typename Then>
    auto runThen(Job job, Then then)
    {
        return detail::runInThen(pool_.get(), std::move(job), std::move(then));
    }

private:
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace vantrel
