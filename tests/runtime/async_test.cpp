/*
 * Checks the coroutine tools: time limits, cancelling, actions bound to an owner, timers and
 * workers. Most time-based tests use a FakeClock, so half a minute passes in one call to advance,
 * and a shared log records which parts of a coroutine ran. The worker tests use real threads and
 * rely on job order, or on a latch, in place of sleeping.
 */
#include "runtime/action.h"
#include "runtime/clock.h"
#include "runtime/worker.h"
#include "support/async.h"
#include "support/fake_clock.h"

#include <QScopeGuard>
#include <QThread>

#include <latch>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

Task<int> answerAfter(Duration wait, QStringList* log)
{
    // Logs when the frame ends in whatever way, also when it is destroyed while waiting. "left"
    // without "caught" or "answered" thus marks a coroutine that was unwound.
    const auto unwound = qScopeGuard([log] { log->append("left"); });
    try {
        co_await delay(wait);
    } catch (const std::exception&) {
        log->append("caught");
    }
    log->append("answered");
    co_return 42;
}

Action noteAnswer(QObject*, Future<int> answer, QStringList* log)
{
    try {
        log->append(QString::number(co_await answer));
    } catch (const std::exception&) {
        log->append("caught");
    }
}

TEST(Async, ATimeOutEndsOnlyTheWait)
{
    FakeClock clock;
    QStringList log;
    auto late = withTimeout(answerAfter(30s, &log), 20s);
    auto early = withTimeout(answerAfter(10s, &log), 20s);

    // At 20 seconds the early task has answered after 10, and the late one has run into its limit
    // while its inner work goes on.
    clock.advance(20s);
    EXPECT_EQ(await(std::move(early)), 42);
    EXPECT_THROW(await(std::move(late)), TimeoutException);
    EXPECT_EQ(log.count("answered"), 1);

    clock.advance(10s);
    // At 30 seconds the inner work of the timed-out task answers after all, with nobody waiting
    // for it.
    EXPECT_EQ(log.count("answered"), 2);
}

TEST(Async, EndingTheProgramUnwindsWaitingCoroutinesPastTheirHandlers)
{
    FakeClock clock;
    QStringList log;
    spawn(withTimeout(answerAfter(30s, &log), 20s));

    cancelPendingWork();
    // Goes past both the 20 and the 30 seconds, to show that no timer resumes the cancelled work.
    clock.advance(1min);
    EXPECT_EQ(log, QStringList{"left"});
}

TEST(Async, AnActionNeverResumesAfterItsOwnerIsGone)
{
    QStringList log;
    const Completer<int> answer;
    const Completer<int> failure;
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    noteAnswer(&staying, answer.future(), &log);
    noteAnswer(leaving.get(), answer.future(), &log);
    noteAnswer(leaving.get(), failure.future(), &log);

    // Both results are set while the owner still exists, so the resumptions are already due when
    // it goes. Only the action of the staying owner may log.
    answer.complete(7);
    failure.fail(Error{"refused"});
    leaving.reset();
    settle();
    EXPECT_EQ(log, QStringList{"7"});
}

TEST(Async, ARepeatingTimerCanStopItself)
{
    FakeClock clock;
    Timer timer;
    int ticks = 0;
    timer.repeat(10s, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    // Room for 180 ticks of 10 seconds, of which the timer takes 3.
    clock.advance(30min);
    EXPECT_EQ(ticks, 3);
}

TEST(Async, TheSystemClockFiresAndCancels)
{
    Timer cancelled;
    cancelled.start(0ms, [] { FAIL(); });
    cancelled.stop();
    // Runs the event loop beyond the moment at which the stopped timer would have fired.
    await(delay(1ms));
}

TEST(Async, WorkersKeepTheirOrderAndBringFailuresBack)
{
    SerialWorker worker{"test"};
    std::vector<int> order;
    for (int i = 0; i < 50; ++i)
        spawn(worker.run([&order, i] { order.push_back(i); }));

    // This job is queued behind the fifty others, so once it is awaited they have finished and the
    // vector can be read here without a lock.
    EXPECT_NE(await(worker.run([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_EQ(order.size(), 50U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_THROW(await(runOnWorker([] { throw Error{"failed"}; })), Error);
}

TEST(Async, AJobHandedOnFromASerialWorkerLeavesItFreeAndBringsEitherFailureBack)
{
    SerialWorker worker{"test"};
    std::latch released{1};
    Task<int> decoding = worker.runThen([] { return 1; },
                                        [&released](const int& read) {
                                            // Blocks its thread until a later job on the serial
                                            // worker counts the latch down.
                                            released.wait();
                                            return read + 1;
                                        });
    // Were the second step on the serial thread, this job would wait behind it for ever.
    await(worker.run([&released] { released.count_down(); }));
    EXPECT_EQ(await(std::move(decoding)), 2);

    // Accepts whatever arguments it is given, so the same job can fail as the first step, which
    // gets none, or as the second, which gets the value read.
    const auto fails = [](const char* where) { return [where](const auto&...) -> int { throw Error{where}; }; };
    EXPECT_THROW(await(worker.runThen(fails("read"), [](const int& read) { return read; })), Error);
    EXPECT_THROW(await(worker.runThen([] { return 1; }, fails("decoded"))), Error);
}

} // namespace
} // namespace vantrel::test
