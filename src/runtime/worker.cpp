/*
 * Runs jobs on thread pools and posts their completion back, while a count under one mutex lets
 * shutdown and tests see whether jobs are still running.
 */
#include "runtime/worker.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vantrel {
namespace {

std::mutex mutex;
std::condition_variable allDone;
int runningJobs = 0;
std::atomic<int> threadSteps = 0;

} // namespace

void detail::startJob(QThreadPool* pool, Callback job, Callback done)
{
    {
        const std::scoped_lock lock{mutex};
        // Counted before the pool gets the job, so `waitForWorkers` cannot see zero while one is
        // waiting to start.
        ++runningJobs;
    }
    pool->start([job = std::move(job), done = std::move(done)]() mutable {
        job();
        job = nullptr; // What the job captured is freed here, off the UI thread.
        // Posted before the count drops: once `waitForWorkers` returns, `done` is already in the
        // queue.
        post(std::move(done));
        const std::scoped_lock lock{mutex};
        if (--runningJobs == 0)
            allDone.notify_all();
    });
}

QThreadPool* detail::sharedPool()
{
    return QThreadPool::globalInstance();
}

bool detail::workersBusy()
{
    const std::scoped_lock lock{mutex};
    return runningJobs > 0;
}

void detail::waitForWorkers()
{
    std::unique_lock lock{mutex};
    allDone.wait(lock, [] { return runningJobs == 0; });
}

void detail::countThreadSteps(int change)
{
    threadSteps += change;
}

bool detail::threadStepsPending()
{
    return threadSteps > 0;
}

SerialWorker::SerialWorker(const QString& name) : pool_(std::make_unique<QThreadPool>())
{
    pool_->setObjectName(name);
    // A single thread is what keeps the jobs in order; the negative expiry keeps that thread alive
    // between them.
    pool_->setMaxThreadCount(1);
    pool_->setExpiryTimeout(-1);
}

SerialWorker::~SerialWorker() = default;

} // namespace vantrel
