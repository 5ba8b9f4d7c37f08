/*
 * Glue between coroutines and the event loop: unawaited tasks get their failures reported, and
 * futures or callbacks complete after a queue turn or when the loop is about to block.
 */
#include "runtime/task.h"

#include "runtime/worker.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <vector>

namespace vantrel {
namespace {

Task<> reportFailure(Task<> task)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        reportUnhandled(error);
    }
}

} // namespace

void spawn(Task<> task)
{
    reportFailure(std::move(task));
}

Future<> nextTurn()
{
    const Completer<> turn;
    // Queued behind the jobs already posted, which therefore run first.
    post([turn] { turn.complete(); });
    return turn.future();
}

Future<> loopIdle()
{
    const Completer<> idle;
    QAbstractEventDispatcher* const loop = QAbstractEventDispatcher::instance();
    QObject::connect(
        loop, &QAbstractEventDispatcher::aboutToBlock, loop, [idle] { idle.complete(); }, Qt::SingleShotConnection);
    return idle.future();
}

namespace {

std::vector<Callback>& idleWork()
{
    static std::vector<Callback> work;
    return work;
}

} // namespace

void whenLoopIdle(Callback work)
{
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    // The first piece of a batch makes the single-shot connection; later ones join the list that
    // it will run.
    if (idleWork().empty()) {
        QAbstractEventDispatcher* const loop =
            QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop, runLoopIdleWork,
                         Qt::SingleShotConnection);
    }
    idleWork().push_back(std::move(work));
}

void runLoopIdleWork()
{
    // Work that asks for more leaves it to the next idle loop.
    for (const Callback& work : std::exchange(idleWork(), {}))
        runGuarded(work);
}

void cancelPendingWork()
{
    // Workers go first because each posts its `done` as it ends. Jobs are dropped last, which also
    // takes what the unwinding coroutines posted.
    detail::waitForWorkers();
    detail::Suspension::cancelAll();
    detail::dropPostedJobs();
}

} // namespace vantrel
