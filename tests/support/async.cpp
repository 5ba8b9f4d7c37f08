#include "support/async.h"

#include "runtime/task.h"
#include "runtime/worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace vantrel::test {
namespace {

constexpr int patienceMs = 30'000;

void turn(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The loop here never waits, so it never comes idle.
    runLoopIdleWork();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// Also waits for the steps that a thread of the program's own takes unprompted, such as connecting to a printer: what
// came from the outside world by then is handled, as it was when the sockets lived on this thread.
void settle()
{
    do {
        detail::waitForWorkers();
        turn();
        // A pass leaves what was posted during it to the next, such as the paint that a picture just decoded asks for.
        QCoreApplication::sendPostedEvents();
    } while (detail::workersBusy() || detail::hasPostedJobs() || detail::threadStepsPending());
}

bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline{patienceMs};
    // Wakes the loop for conditions that change without an event.
    QTimer poll;
    poll.start(5);
    turn();
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        turn(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void waitUntil(const std::function<bool()>& condition, const QString& what)
{
    if (!eventually(condition))
        throw std::logic_error("Gave up waiting for " + what.toStdString());
}

} // namespace vantrel::test
