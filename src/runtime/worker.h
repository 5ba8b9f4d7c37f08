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

private:
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace vantrel
