#include "bad_input/bad_input_fixture.h"
#include "core/network/web_socket_client.h"
#include "features/online_orders/domain/menu_orders_repository.h"

namespace vantrel::test {
namespace {

class BadFeed : public BadInputFixture {
protected:
    static WebSocketClient& feed() { return sl.get<WebSocketClient>(); }
    static online_orders::MenuOrdersRepository& online() { return sl.get<online_orders::MenuOrdersRepository>(); }

    /// Returns once the till has read everything pushed so far.
    void drain()
    {
        awaitFeed();
        settle();
    }

    static bool isOnBoard(const Json& order)
    {
        const auto& shown = online().board().orders;
        return std::ranges::count(shown, json::required<QString>(order, "_id"), &orders::OrderModel::id) == 1;
    }
};

TEST_F(BadFeed, CostsNeitherTheConnectionNorAnotherOrder)
{
    const Json waiting = office.placeOnlineOrder({.announce = false});
    feed().connectMenuOrders(*sl.get<auth::AuthBloc>().state().accessToken);
    online().listenToWebSocket(feed());
    online().showPage(online_orders::MenuOrdersTab::waiting);
    waitUntil([] { return feed().isConnected() && !online().board().isLoading; }, "the board");

    // Each kind of message that the feed brings: a new order, a change of one, and the answer to the sign-in.
    const Json changed = office.placeOnlineOrder({.announce = false});
    const Json goodMessages[] = {
        {{"order", office.placeOnlineOrder({.announce = false})}},
        {{"messageType", "order-update"}, {"_id", changed["_id"]}, {"status", "accepted"}, {"progress", "pending"}},
        {{"success", true}, {"status", "Authorized"}},
    };
    for (const Json& good : goodMessages) {
        forEach(allMutations(good), [&](const QByteArray& frame) {
            office.pushFeedText(QString::fromUtf8(frame));
            office.pushFeedBinary(frame);
            drain();
            EXPECT_TRUE(feed().isConnected());
            EXPECT_TRUE(isOnBoard(waiting));
        });
    }

    const Json next = office.placeOnlineOrder();
    drain();
    EXPECT_TRUE(isOnBoard(next));
    expectGoodDataAfterRestart();
}

} // namespace
} // namespace vantrel::test
