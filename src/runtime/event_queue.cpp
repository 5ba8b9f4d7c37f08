/*
 * Collects jobs under one mutex and runs them in order on the application object's thread. One
 * queued `drain` serves a whole batch: `drainPosted` stays set until `takeJob` finds the queue
 * empty. Jobs posted meanwhile join the running drain.
 */
#include "runtime/event_queue.h"

#include "runtime/log.h"

#include <QCoreApplication>

#include <deque>
#include <mutex>

namespace vantrel {
namespace {

std::mutex mutex;
std::deque<Callback> jobs;
bool drainPosted = false;

Callback takeJob()
{
    const std::scoped_lock lock{mutex};
    if (jobs.empty()) {
        drainPosted = false;
        return {};
    }
    // Moved out so that the job runs after the lock is released and may itself call `post`.
    Callback job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

void drain()
{
    while (const Callback job = takeJob())
        runGuarded(job);
}

} // namespace

void post(Callback job)
{
    const std::scoped_lock lock{mutex};
    if (!job || !QCoreApplication::instance())
        return;
    jobs.push_back(std::move(job));
    if (!std::exchange(drainPosted, true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), drain, Qt::QueuedConnection);
}

void runGuarded(const Callback& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        reportUnhandled(error);
    }
}

bool detail::hasPostedJobs()
{
    const std::scoped_lock lock{mutex};
    return !jobs.empty();
}

void detail::dropPostedJobs()
{
    // Declared before the lock, so the jobs are destroyed after its release and their destructors
    // may post.
    std::deque<Callback> dropped;
    const std::scoped_lock lock{mutex};
    dropped.swap(jobs);
}

} // namespace vantrel
