#pragma once

#include "runtime/event_queue.h"

#include <QObject>
#include <QThread>

namespace vantrel {

/// A thread of one system service's own, started by its first job, that runs its jobs in turn: for a service whose
/// calls wait, or that wants its calls on the thread that started it. It ends when it goes, after the jobs before.
class ServiceThread {
public:
    ServiceThread() = default;
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;
    ~ServiceThread() { finish(); }

    void run(Callback job)
    {
        if (!thread_.isRunning()) {
            receiver_.moveToThread(&thread_);
            thread_.start();
        }
        QMetaObject::invokeMethod(&receiver_, std::move(job), Qt::QueuedConnection);
    }

    /// Only a thread that runs can hold anything of the system's.
    bool isRunning() const { return thread_.isRunning(); }

    /// Runs `last` on the thread after the jobs before it, and waits for the thread to end.
    void finish(const Callback& last = {})
    {
        if (!thread_.isRunning())
            return;
        run([this, last] {
            if (last)
                last();
            thread_.quit();
        });
        thread_.wait();
    }

private:
    QThread thread_;
    QObject receiver_;
};

} // namespace vantrel
