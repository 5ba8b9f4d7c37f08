/*
 * Ends asynchronous actions by hand to check how CoalescingRefresh merges requests and how
 * AsyncActionGuard refuses a second run. Starting the action appends a Completer to runs, so its
 * size counts the starts and an index picks which one to end. Outcomes are read by awaiting what
 * the request or run returned.
 */
#include "core/utils/async_action_guard.h"
#include "core/utils/coalescing_refresh.h"
#include "support/async.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

/// An action whose runs end when the test says so.
struct Guards : testing::Test {
    std::vector<Completer<>> runs;
    const std::function<Task<>()> action = [this] { return asTask(runs.emplace_back().future()); };
};

TEST_F(Guards, RequestsDuringAPassShareOneMorePassAndItsOutcome)
{
    CoalescingRefresh refresh{action};
    const Future<> first = refresh.request();
    refresh.request();
    const Future<> third = refresh.request();
    // The two later requests came during pass 0, so its end starts pass 1, and even the first
    // caller gets the outcome of that one.
    runs[0].fail(Error{"offline"});
    settle();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_FALSE(first.isReady());

    // A tick during pass 1 adds no third pass.
    refresh.tick();
    runs[1].complete();
    EXPECT_NO_THROW(await(first));
    EXPECT_TRUE(third.isReady());
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(Guards, AFailedPassReachesOnlyThoseWhoWait)
{
    CoalescingRefresh refresh{action};
    refresh.tick();
    runs[0].fail(Error{"unheard"});
    settle();

    const Future<> asked = refresh.request();
    runs.at(1).fail(Error{"heard"});
    EXPECT_THROW(await(asked), Error);
}

TEST_F(Guards, OneActionRunsAtATimeAndAFailureFreesTheGuard)
{
    AsyncActionGuard guard;
    std::vector<bool> shown;
    // Records once on creation and again at each change, hence false, true, false.
    const Effect view{nullptr, [&] { shown.push_back(guard.isRunning()); }};

    Task<bool> first = guard.run(action);
    EXPECT_FALSE(await(guard.run(action)));
    ASSERT_EQ(runs.size(), 1);
    runs[0].fail(Error{"refused"});
    EXPECT_THROW(await(std::move(first)), Error);
    EXPECT_EQ(shown, (std::vector{false, true, false}));
}

TEST_F(Guards, MayBeDestroyedWhileTheirActionRuns)
{
    auto guard = std::make_unique<AsyncActionGuard>();
    auto refresh = std::make_unique<CoalescingRefresh>(action);
    Task<bool> running = guard->run(action);
    refresh->request();
    const Future<> again = refresh->request();
    guard.reset();
    refresh.reset();

    // Entry 0 is the guard's run and entry 1 the refresh's. With the refresh gone no second pass
    // follows, and the waiting request ends with this one.
    runs[0].complete();
    runs[1].complete();
    EXPECT_TRUE(await(std::move(running)));
    await(again);
    EXPECT_EQ(runs.size(), 2);
}

} // namespace
} // namespace vantrel::test
