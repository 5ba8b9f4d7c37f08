/*
 * Pushes damaged messages through the live feed and checks that the connection holds and that no
 * board loses an order which the messages do not concern. An order is put on the board first, then
 * each mutation is pushed and read to the end before anything is checked. The second test repeats
 * this for the kitchen's and the driver's boards, and the third lets the chef's device print what
 * arrives. The feed and the boards are shared through the service locator, so a board that has
 * started to poll must be stopped before the next one is tried.
 */
#include "bad_input/bad_input_fixture.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/driver/domain/driver_repository.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "support/printing.h"
#include "support/sign_in.h"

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
        // Exactly one, so an order that a message has doubled fails as well as one that is gone.
        return std::ranges::count(shown, json::required<QString>(order, "_id"), &orders::OrderModel::id) == 1;
    }
};

TEST_F(BadFeed, CostsNeitherTheConnectionNorAnotherOrder)
{
    // Placed before the feed is connected and not announced, so the board gets it by loading and
    // owes nothing to the messages under test.
    const Json waiting = office.placeOnlineOrder({.announce = false});
    feed().connectMenuOrders(*sl.get<auth::AuthBloc>().state().accessToken);
    online().listenToWebSocket(feed());
    online().showPage(online_orders::MenuOrdersTab::waiting);
    // The first frame must not be pushed before the board has loaded, or the order could be
    // missing for that reason alone.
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
            // The same bytes again as a binary frame. QString::fromUtf8 replaces broken sequences,
            // so only this frame carries them to the till unchanged.
            office.pushFeedBinary(frame);
            drain();
            EXPECT_TRUE(feed().isConnected());
            EXPECT_TRUE(isOnBoard(waiting));
        });
    }

    // Announced this time: after all the damage, a good message must still bring its order.
    const Json next = office.placeOnlineOrder();
    drain();
    EXPECT_TRUE(isOnBoard(next));
    expectGoodDataAfterRestart();
}

/// A board that follows the feed, and the order that no message may take off it.
struct FeedListener {
    const char* role;
    void (*start)();
    bool (*shows)(const QString& id);
    /// Which of the orders placed before the feed's messages the board holds.
    bool tillOrder = false;
};

template <typename Order>
bool holds(const QList<Order>& board, const QString& id)
{
    // Like isOnBoard, this takes a doubled order for a failure.
    return std::ranges::count(board, id, &Order::id) == 1;
}

kitchen::KitchenRepository& kitchenBoard()
{
    return sl.get<kitchen::KitchenRepository>();
}

const FeedListener listeners[] = {
    {"the chef's board",
     [] {
         kitchenBoard().setChefScope(true);
         kitchenBoard().startPolling();
         await(kitchenBoard().refresh());
     },
     [](const QString& id) { return holds(kitchenBoard().orders(), id); }, true},
    {"the kitchen's board of the branch",
     [] {
         kitchenBoard().setChefScope(false);
         kitchenBoard().startPolling();
         await(kitchenBoard().refresh());
     },
     [](const QString& id) { return holds(kitchenBoard().orders(), id); }, true},
    {"the deliveries",
     [] {
         auto& deliveries = sl.get<driver::DriverRepository>();
         deliveries.startPolling();
         await(deliveries.refresh());
     },
     [](const QString& id) { return holds(sl.get<driver::DriverRepository>().orders(), id); }},
    {"the driver's own board",
     [] {
         // Connects the shared feed again with the driver's token. The rows above use the
         // connection made at the start of the test, so this row has to stay last.
         auto& feed = sl.get<WebSocketClient>();
         feed.connectMenuOrders(*signIn(sample::driver).accessToken);
         waitUntil([&] { return feed.isConnected(); }, "the driver's feed");
         auto& deliveries = sl.get<driver::DriverRepository>();
         deliveries.startPolling();
         await(deliveries.refresh());
     },
     [](const QString& id) { return holds(sl.get<driver::DriverRepository>().orders(), id); }},
};

TEST_F(BadFeed, CostsNoBoardAnOrder)
{
    feed().connectMenuOrders(*sl.get<auth::AuthBloc>().state().accessToken);
    waitUntil([] { return feed().isConnected(); }, "the feed");
    const Json tillSale =
        office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale()).json();
    const QString tillOrder = json::required<QString>(json::at(tillSale, "order"), "_id");
    // Accepted, finished and assigned to the driver, so that both the deliveries and the driver's
    // own board show it.
    const QString delivery = json::required<QString>(
        office.placeOnlineOrder(
            {.status = "accepted", .progress = "finished", .assignedDriver = sample::driver, .announce = false}),
        "_id");

    for (const FeedListener& listener : listeners) {
        SCOPED_TRACE(listener.role);
        listener.start();
        // The kitchen's boards are watched for the till's sale, the other two for the delivery.
        const QString kept = listener.tillOrder ? tillOrder : delivery;
        // If the order were not there to begin with, the checks after each message would say
        // nothing about the message.
        ASSERT_TRUE(listener.shows(kept));

        // A new order, a change of one, and the answer to the sign-in.
        const Json changed = office.placeOnlineOrder({.status = "accepted", .progress = "finished", .announce = false});
        Json pushed = office.placeOnlineOrder({.status = "accepted", .announce = false});
        pushed["orderType"] = "order";
        const Json goodMessages[] = {
            {{"order", pushed}},
            {{"messageType", "order-update"},
             {"_id", changed["_id"]},
             {"status", "accepted"},
             {"progress", "delivering"}},
            {{"success", true}, {"status", "Authorized"}},
        };
        for (const Json& good : goodMessages) {
            forEach(allMutations(good), [&](const QByteArray& frame) {
                office.pushFeedText(QString::fromUtf8(frame));
                drain();
                EXPECT_TRUE(feed().isConnected());
                EXPECT_TRUE(listener.shows(kept)) << "a message about another order took this one off the board";
            });
        }
        // Both are stopped whichever of them the row started, so that only the next row's board
        // follows the feed.
        kitchenBoard().stopPolling();
        sl.get<driver::DriverRepository>().stopPolling();
    }
    expectGoodDataAfterRestart();
}

/// With print-on-arrival on, the chef's device prints every order that the feed brings: each damaged one that can be
/// read is.
TEST_F(BadFeed, PrintsWhatTheKitchenCanRead)
{
    // Has to outlive the pushes, because the jobs that it collected are counted at the end.
    const SavedPrinter tickets{printer::PrinterRole::kitchen};
    feed().connectMenuOrders(*signIn(sample::chef).accessToken);
    waitUntil([] { return feed().isConnected(); }, "the feed");
    kitchenBoard().setChefScope(true);
    kitchenBoard().startPolling();
    await(kitchenBoard().refresh());
    auto& printer = sl.get<kitchen::KitchenAutoPrinter>();
    await(sl.get<AppSettingsRepository>().setKdsPrintOnArrival(true));
    // Started after the setting is on and the board has loaded, so that the orders pushed below
    // find it ready.
    printer.start();

    Json good = office.placeOnlineOrder({.status = "accepted", .announce = false});
    good["orderType"] = "order";
    int arrived = 0;
    forEach(keyMutations(good), [&](const QByteArray& text) {
        Json order = json::parse(text);
        // The mutation of the whole document is a bare number, which cannot be given an id.
        if (!order.is_object())
            return;
        // A new order each time, so that each is printed.
        order["_id"] = "damaged-" + std::to_string(++arrived);
        office.pushFeed({{"order", order}});
        drain();
        // Moves the fake clock past the printer's pauses until it is idle, so that each order is
        // dealt with before the next one comes.
        skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting(); });
    });
    // Asks only for some tickets, since not every damaged order can be read.
    EXPECT_GT(tickets.jobs().size(), 0);
    kitchenBoard().stopPolling();
    printer.stop();
    expectGoodDataAfterRestart();
}

} // namespace
} // namespace vantrel::test
