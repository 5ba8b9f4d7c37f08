#include "runtime/task.h"

#include "runtime/worker.h"

#include <QAbstractEventDispatcher>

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

void cancelPendingWork()
{
    detail::waitForWorkers();
    detail::Suspension::cancelAll();
    detail::dropPostedJobs();
}

} // namespace vantrel
