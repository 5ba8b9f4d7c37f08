/*
 * Checks both what the two monitors answer when asked and what they publish unasked. One follows
 * the network state of a scripted platform, the other judges the server by the duration and
 * outcome of recorded requests. Each test collects published values in a list.
 */
#include "core/network/connectivity_monitor.h"
#include "core/network/server_health_monitor.h"
#include "runtime/clock.h"
#include "support/async.h"
#include "support/fake_platform.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

TEST(Connectivity, PublishesEveryNotificationButNoCheck)
{
    Machine machine;
    ScriptedReachability system{machine};
    ConnectivityMonitor monitor{system};
    std::vector<bool> published;
    const auto listening = monitor.onConnectivityChanged().listen([&](bool online) { published.push_back(online); });

    for (const bool online : {false, true, true}) {
        machine.hasNetwork = online;
        system.notify();
        settle();
        EXPECT_EQ(monitor.isOnline(), online);
    }
    // The state changes here without a notification, so only the check can find it. It updates
    // `isOnline` but adds no fourth value to the list.
    machine.hasNetwork = false;
    EXPECT_FALSE(await(monitor.checkConnectivity()));
    EXPECT_FALSE(monitor.isOnline());
    EXPECT_THAT(published, ElementsAre(false, true, true));
}

TEST(ServerHealth, FollowsStrikesAndQuickAnswers)
{
    using enum RequestOutcome;
    ServerHealthMonitor health;
    std::vector<bool> published;
    const auto listening = health.onChanged().listen([&](bool slow) { published.push_back(slow); });

    // Leaving the slow state takes several quick answers: a quick failure at the twelfth attempt
    // does not end it, the quick answer after it does. Then a single time-out brings it back, even
    // after only 1s.
    const std::tuple<Duration, RequestOutcome, bool> attempts[] = {
        {6s, Answered, false}, {1s, Answered, false}, {5s, Answered, false}, {1s, Failed, false},  {7s, Failed, true},
        {20s, TimedOut, true}, {1s, Answered, true},  {1s, Answered, true},  {2s, Answered, true}, {1s, Answered, true},
        {1s, Answered, true},  {1s, Failed, true},    {1s, Answered, false}, {1s, TimedOut, true},
    };
    for (int step = 0; const auto& [elapsed, outcome, slow] : attempts) {
        health.record(elapsed, outcome);
        EXPECT_EQ(health.isSlow(), slow) << "step " << step;
        ++step;
    }
    settle();
    // Fourteen records yield three values, because only a change of `isSlow` is published, not
    // each verdict.
    EXPECT_THAT(published, ElementsAre(true, false, true));
}

} // namespace
} // namespace vantrel::test
