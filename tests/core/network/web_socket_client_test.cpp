/*
 * Follows the order feed through its life: handshake, authorisation, messages, retries, a change
 * of token and disconnection. The office records handshakes and the messages it received, so the
 * tests can tell a reused connection from a new one. Waits between retries run on the fake clock,
 * whereas the TLS warm-up runs on real threads and needs real time.
 */
#include "core/network/web_socket_client.h"

#include "core/network/network_fixture.h"
#include "core/network/tls_warm_up.h"
#include "runtime/worker.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThreadPool>

namespace vantrel::test {
namespace {

class Feed : public NetworkFixture {
protected:
    void connectAndWait(const QString& token, const QString& locale = "ar")
    {
        feed.connectMenuOrders(token, locale);
        waitUntil([&] { return feed.isConnected(); }, "the authorisation");
    }

    int handshakes() const { return office.count(BackOffice::feedPath); }

    void expectRetryAfter(Duration wait)
    {
        // The timer has to exist before the clock moves: one set afterwards would count from the
        // later time and not fire.
        ASSERT_EVENTUALLY(clock.hasTimerIn(wait)) << wait.count();
        clock.advance(wait);
    }

    WebSocketClient feed;
    const QString token = office.tokenFor();
};

TEST_F(Feed, AuthorisesWithTheRolesLayout)
{
    // No layout means that the field must be missing, not empty or null, because the whole message
    // is compared.
    const std::pair<const char*, const char*> layouts[] = {
        {"chef", "chef-layout"}, {"driver", "driver-layout"}, {"cashier", nullptr}};
    for (const auto& [role, layout] : layouts) {
        feed.roleOf = [role] { return QString{role}; };
        feed.tokenOf = [&] { return token; };
        // The token passed here is outdated on purpose: the one from `tokenOf` must win, in the
        // message as well as in the header.
        connectAndWait("stale", "en");

        Json expected{{"type", "authorize"}, {"token", token}, {"locale", "en"}};
        if (layout)
            expected["layout"] = layout;
        EXPECT_EQ(office.feedMessages().back(), expected);
        feed.disconnect();
    }
    EXPECT_EQ(office.lastRequest().header("Authorization"), token);
    EXPECT_EQ(office.lastRequest().header("Origin"), ApiConstants::appOrigin());
}

/// Every worker of the shared pool waits until `release`, so that a TLS warm-up started meanwhile has not ended.
class HeldWorkers {
public:
    HeldWorkers()
    {
        // One blocked job per thread fills the pool, so any job started later stays in the queue.
        for (int i = 0; i < count_; ++i)
            detail::sharedPool()->start([this] { held_.acquire(); });
    }
    ~HeldWorkers() { release(); }

    // Setting the count to zero lets this run twice: after an explicit release the destructor adds
    // no further permits.
    void release() { held_.release(std::exchange(count_, 0)); }

private:
    QSemaphore held_;
    int count_ = detail::sharedPool()->maxThreadCount();
};

// Spends real time while events are handled. It serves to show that something does not happen, for
// which there is no condition to wait for.
void runLoopFor(std::chrono::milliseconds time)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < time.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST_F(Feed, OpensOnlyOnceTheTlsWarmUpHasEndedAndNotIfClosedMeanwhile)
{
    {
        // The order is essential: the pool is filled first, then the earlier warm-up is forgotten,
        // so the new one is queued and cannot end before the block does.
        HeldWorkers workers;
        detail::forgetTlsWarmUp();
        warmUpTls();
        feed.connectMenuOrders(token);
        runLoopFor(100ms);
        EXPECT_EQ(handshakes(), 0);
        EXPECT_FALSE(feed.isConnected());
    }
    // Leaving the block has freed the workers; the warm-up ends and the waiting connection opens
    // by itself.
    ASSERT_EVENTUALLY(feed.isConnected());
    EXPECT_EQ(handshakes(), 1);

    feed.disconnect();
    {
        HeldWorkers workers;
        detail::forgetTlsWarmUp();
        warmUpTls();
        feed.connectMenuOrders(token);
        // Withdraws the connection while it still waits for the warm-up, so the count must stay at
        // 1 after the workers are free.
        feed.disconnect();
    }
    settle();
    runLoopFor(100ms);
    EXPECT_EQ(handshakes(), 1);

    // With the warm-up over, a connection is begun at once, as with none started.
    feed.connectMenuOrders(token);
    ASSERT_EVENTUALLY(feed.isConnected());
    EXPECT_EQ(handshakes(), 2);
}

TEST_F(Feed, PublishesObjectsAndDropsTheRest)
{
    std::vector<Json> received;
    const auto listening = feed.menuOrdersMessages().listen([&](const Json& message) { received.push_back(message); });
    connectAndWait(token);
    // Connecting again and passing the same token must both leave the open connection alone, as
    // the single handshake at the end proves.
    feed.connectMenuOrders(token);
    feed.updateToken(token);

    // The first three messages are dropped: a binary frame even though it holds an object, broken
    // JSON, and an array. What arrives is the reply to the authorisation and the order.
    office.pushFeedBinary(R"({"binary": true})");
    office.pushFeedText("{broken");
    office.pushFeedText("[1]");
    office.pushFeed({{"order", 7}});
    ASSERT_EVENTUALLY(received.size() == 2);
    EXPECT_EQ(received[0]["status"], "Authorized");
    EXPECT_EQ(received[1]["order"], 7);
    EXPECT_EQ(handshakes(), 1);
}

TEST_F(Feed, BacksOffUntilAuthorisedAndNeverReturnsAfterDisconnect)
{
    office.stop();
    feed.connectMenuOrders(token);
    // The wait doubles from 5s to 40s and is then capped: 60s instead of 80s, and again 60s after
    // that.
    for (const Duration wait : {5s, 10s, 20s, 40s, 60s})
        expectRetryAfter(wait);
    ASSERT_EVENTUALLY(clock.hasTimerIn(60s));
    office.start();
    clock.advance(60s);
    ASSERT_EVENTUALLY(feed.isConnected());

    // Being authorised has set the wait back to 5s. The refused handshake does not do so, hence
    // the 10s that follow.
    office.failOnce(BackOffice::feedPath, Fault::garbage(502));
    office.dropFeedClients();
    expectRetryAfter(5s);
    ASSERT_EVENTUALLY(clock.hasTimerIn(10s));
    EXPECT_FALSE(feed.isConnected());

    feed.disconnect();
    // After a disconnect a new token must not open a connection, nor may an hour of elapsed time.
    feed.updateToken("another");
    office.clearRequests();
    clock.advance(1h);
    await(api.get(branches));
    EXPECT_EQ(handshakes(), 0);
}

TEST_F(Feed, ANewTokenReplacesTheConnection)
{
    connectAndWait(token);
    const QString fresh = office.tokenFor("owner");
    feed.updateToken(fresh);
    // The old connection is dropped at once. The new one does not go through the retry wait, so no
    // 5s timer may be left.
    EXPECT_FALSE(feed.isConnected());

    ASSERT_EVENTUALLY(feed.isConnected() && office.feedClientCount() == 1);
    EXPECT_EQ(office.lastRequest().header("Authorization"), fresh);
    EXPECT_FALSE(clock.hasTimerIn(5s));
}

TEST_F(Feed, AHandshakeThatHangsKeepsNoLaterConnectionAway)
{
    // Two handshakes hang: the first is abandoned by the disconnect, the second runs into its
    // limit of 30s and is retried 5s later.
    office.failOnce(BackOffice::feedPath, Fault::hang(), 2);
    feed.connectMenuOrders(token);
    waitForHeld(1);
    feed.disconnect();

    feed.connectMenuOrders(token);
    ASSERT_EVENTUALLY(handshakes() == 2);
    clock.advance(30s);
    expectRetryAfter(5s);
    ASSERT_EVENTUALLY(feed.isConnected());
}

} // namespace
} // namespace vantrel::test
