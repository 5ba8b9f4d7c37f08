/*
 * Runs the driver board's repository and bloc against a fake back office, its live feed and a
 * clock that the tests move by hand. Orders reach the board through fetches and feed messages,
 * while starts, position reports and deliveries go out as update requests that the tests count and
 * read. openBoard() sets up the order the rest relies on: sign in, connect the feed, start the
 * bloc, wait for the first fetch. As time passes only when a test advances the clock, a test that
 * leaves it alone sees no poll.
 */
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/driver/data/driver_remote_data_source.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_bloc.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

#include <gmock/gmock.h>

namespace vantrel::driver {
namespace {

using namespace test;
using back_office::OnlineOrder;
using testing::ElementsAre;
using testing::IsEmpty;

const QString boardRoute = "GET /dashboard/orders/driver";
const QString updateRoute = "PUT /dashboard/orders/driver/*/update";

// Its helpers look at the board from two sides: board() reads the bloc's state, onBoard() the
// repository's list.
class DriverBoard : public TillFixture {
protected:
    static DriverRepository& repository() { return sl.get<DriverRepository>(); }
    static DriverBloc& bloc() { return sl.get<DriverBloc>(); }

    /// Signs in, binds the feed as the board screen does, and waits for the first fetch.
    void openBoard(const std::string& user = sample::driver)
    {
        signIn(user);
        auto& feed = sl.get<WebSocketClient>();
        // The token is dereferenced unchecked, so signIn() has to have finished first.
        feed.connectMenuOrders(*sl.get<auth::AuthBloc>().state().accessToken);
        waitUntil([&] { return feed.isConnected(); }, "the feed");
        // Any user other than sample::driver gets the manager's view.
        bloc().add(DriverStarted{.isDriverView = user == sample::driver});
        waitUntil([] { return bloc().state().hasLoaded && !bloc().state().isLoading; }, "the first fetch");
        settle();
    }

    /// Lets the feed's messages and the requests on their way arrive.
    void drain()
    {
        awaitFeed();
        settle();
    }

    /// The numbers on the board, in its order.
    static QStringList board()
    {
        QStringList numbers;
        for (const DriverOrder& order : bloc().state().orders)
            numbers.append(order.number());
        return numbers;
    }

    // Gives a copy, which later changes to the board do not touch. It throws for a missing number,
    // so a test cannot go on with an empty order.
    static DriverOrder onBoard(const QString& number)
    {
        for (const DriverOrder& order : repository().orders()) {
            if (order.number() == number)
                return order;
        }
        throw std::out_of_range("not on the board");
    }

    // A reference into the office's own data: writing to it changes what the next fetch answers
    // without sending a feed message.
    Json& stored(const QString& number) { return office.state().order(number.toStdString()); }

    // Places an order for the sample driver and gives its number. Status and driver are
    // overwritten whatever the caller passed; progress is filled in only when empty. With the
    // announcement off, a test that wants the feed to speak calls assignDriver() or pushFeed()
    // itself.
    QString deliveryOrder(OnlineOrder order = {})
    {
        order.status = "accepted";
        order.assignedDriver = sample::driver;
        if (order.progress.empty())
            order.progress = "finished";
        order.announce = false;
        return QString::number(office.placeOnlineOrder(order).at("orderId").get<int>());
    }

    /// Moves the clock on and waits for the requests that it sends.
    void advance(Duration by, const QString& route, int expected)
    {
        // The expected number counts all requests on the route since the test began, not just the
        // new ones, and more also pass. Tests that need an exact number check it afterwards. The
        // request is awaited before the loading flag, which could still be false from before it
        // was sent.
        clock.advance(by);
        waitUntil([&] { return office.count(route) >= expected; }, route);
        waitUntil([] { return !repository().isLoading(); }, "the fetch");
        settle();
    }

    /// A request of its own after what the program may be sending, so that those arrive first.
    static void barrier() { await(repository().fetchHistory(10, 1)); }

    std::vector<back_office::Request> updates() const { return office.requests(updateRoute); }

    int chimes() const { return machine.speakers.count(Sounds::newOrder); }
};

TEST_F(DriverBoard, ShowsTheDriversOwnDeliveriesOutFirstThenTheOldest)
{
    office.addDriverDay();
    openBoard();

    // Not the pickup, the cancelled, the delivered ones, nor last night's ready one at noon.
    EXPECT_EQ(board().size(), 6);
    EXPECT_TRUE(bloc().state().orders.at(0).isDelivering());
    // Starts by comparing entries 1 and 2. Entry 0 is the delivery that is out, which leads
    // whatever its time.
    for (qsizetype i = 2; i < board().size(); ++i)
        EXPECT_LE(bloc().state().orders.at(i - 1).time, bloc().state().orders.at(i).time);
    EXPECT_EQ(office.lastRequest(boardRoute).target, "/dashboard/orders/driver?locale=ar");

    advance(12s, boardRoute, 2);
    // The first fetch and one poll after 12 seconds. advance() would have let a third pass.
    EXPECT_EQ(office.count(boardRoute), 2);
}

TEST_F(DriverBoard, AManagerWatchesEveryDeliveryOrder)
{
    deliveryOrder();
    openBoard(sample::owner);

    // A manager reads the general orders route, narrowed by its query, instead of the driver's
    // route.
    EXPECT_EQ(office.lastRequest("GET /dashboard/orders").target,
              "/dashboard/orders?locale=ar&status=current&deliveryType=delivery&length=50");
    EXPECT_EQ(board().size(), 1);
}

TEST_F(DriverBoard, KeepsItsCardsWhenAFetchFails)
{
    deliveryOrder();
    openBoard();
    struct Case {
        Fault fault;
        BoardFeedStatus status;
    };
    // The last fault answers 200, but its total is text, which an order refuses to read. An
    // unreadable body counts as a server error and must not empty the board either.
    const Case cases[] = {
        {Fault::error(500), BoardFeedStatus::ServerError},
        {Fault::error(403), BoardFeedStatus::Unauthorized},
        {Fault::answer(200, {{"orders", {{{"_id", "x"}, {"total", "12"}}}}}), BoardFeedStatus::ServerError}};
    for (const Case& each : cases) {
        office.failOnce(boardRoute, each.fault);
        await(repository().refresh());
        EXPECT_EQ(bloc().state().feedStatus, each.status);
        EXPECT_EQ(board().size(), 1);
    }
    setOnline(false);
    await(repository().refresh());
    EXPECT_EQ(bloc().state().feedStatus, BoardFeedStatus::Offline);
    setOnline(true);
    await(repository().refresh());
    EXPECT_EQ(bloc().state().feedStatus, BoardFeedStatus::Live);
    EXPECT_EQ(board().size(), 1);
}

TEST_F(DriverBoard, APollBringsEveryChangeAndKeepsItsCopiesOfTheRest)
{
    const QString kept = deliveryOrder();
    const QString renamed = deliveryOrder({.minutesAgo = 3});
    openBoard();
    // Holding this copy also keeps its text buffers alive, so the pointer comparison further down
    // cannot match by memory being used again.
    const DriverOrder before = onBoard(kept);
    const QString name = onBoard(renamed).customer->name.value();

    stored(renamed)["customer"]["name"] = "Reem";
    await(repository().refresh());
    EXPECT_EQ(onBoard(renamed).customer->name, "Reem");
    EXPECT_EQ(onBoard(kept), before);
    // The same texts, not equal ones read again.
    EXPECT_EQ(onBoard(kept).customer->name->constData(), before.customer->name->constData());

    // Going back to an earlier value is a change like any other and has to show.
    stored(renamed)["customer"]["name"] = name.toStdString();
    await(repository().refresh());
    EXPECT_EQ(onBoard(renamed).customer->name, name);
    EXPECT_EQ(bloc().state().orders, repository().orders());
}

TEST_F(DriverBoard, KeepsLastNightsOrdersOnlyInTheSmallHours)
{
    clock.setNow(QDateTime{QDate{2026, 3, 11}, QTime{3, 0}});
    // Four hours before 03:00 is 23:00 of the day before.
    const QString lateReady = deliveryOrder({.minutesAgo = 4 * 60});
    const QString lateOut = deliveryOrder({.progress = "delivering", .minutesAgo = 4 * 60});
    const QString undated = deliveryOrder();
    // Set before the board opens, so that the first fetch already carries it.
    stored(undated)["time"] = 0;
    openBoard();
    // The delivery that is out leads, then the times rise: 0 comes before 23:00.
    EXPECT_THAT(board(), ElementsAre(lateOut, undated, lateReady));

    // At 05:01 last night's ready order goes. The one still out stays, and so does the one without
    // a time, although it is ready too.
    advance(2h + 1min, boardRoute, 2);
    EXPECT_THAT(board(), ElementsAre(lateOut, undated));
}

TEST_F(DriverBoard, FollowsTheFeedButNeverAddsOnAnUpdate)
{
    openBoard();
    const QString assigned = deliveryOrder();
    office.assignDriver(assigned.toStdString(), sample::driver);
    // Assigned in the same way as the first, but a pickup has no place on this board.
    const QString pickup = deliveryOrder({.deliveryType = "receiving"});
    office.assignDriver(pickup.toStdString(), sample::driver);
    drain();
    EXPECT_THAT(board(), ElementsAre(assigned));

    const QString other = deliveryOrder();
    // This order would qualify for the board, yet an update for a card that is not there adds
    // none. The clock stands still, so no poll brings it in either.
    office.pushFeed({{"messageType", "order-update"}, {"_id", stored(other)["_id"]}, {"progress", "finished"}});
    office.pushFeed({{"messageType", "order-update"}, {"_id", stored(assigned)["_id"]}, {"status", "cancelled"}});
    drain();
    EXPECT_THAT(board(), IsEmpty());
}

TEST_F(DriverBoard, AnotherDriversOrdersNeverReachTheFeed)
{
    openBoard();
    // Placed directly, because deliveryOrder() would assign it to the signed-in driver and silence
    // its announcement.
    office.placeOnlineOrder({.status = "accepted", .progress = "finished"});
    drain();
    EXPECT_THAT(board(), IsEmpty());
}

TEST_F(DriverBoard, StartsADeliveryOnceAndReportsWhereTheDriverIs)
{
    const QString number = deliveryOrder();
    openBoard();

    // Not awaited yet: the card has to show the delivery as out before the office has answered.
    auto first = repository().startDelivering(onBoard(number));
    EXPECT_TRUE(onBoard(number).isDelivering());
    EXPECT_EQ(await(std::move(first)), LocationResult{});
    ASSERT_EQ(updates().size(), 1);
    // The start itself carries a position, with two decimals here. The report that follows 12
    // seconds later has the finer 24.7136.
    EXPECT_EQ(updates().at(0).json, Json::parse(R"({"type":"order","progress":"delivering","lat":24.71,"lng":46.67})"));
    EXPECT_TRUE(bloc().state().isTracking);

    // Reported also after the board is left.
    bloc().add(DriverStopped{});
    advance(12s, updateRoute, 2);
    ASSERT_EQ(updates().size(), 2);
    EXPECT_EQ(updates().at(1).json["lat"], 24.7136);
    // The start counts as a report as well, so one start and one timed report make two.
    ASSERT_EQ(office.state().locationReports.size(), 2);

    EXPECT_TRUE(await(repository().markDelivered(onBoard(number))));
    EXPECT_EQ(updates().back().json, Json::parse(R"({"type":"order","progress":"delivered"})"));
    EXPECT_FALSE(bloc().state().isTracking);
    // Three times the 12 seconds between reports. If reporting had gone on, the count below would
    // pass 3: the start, one report and the delivery.
    clock.advance(36s);
    barrier();
    EXPECT_EQ(updates().size(), 3);
    EXPECT_EQ(stored(number)["paid"], true);
}

TEST_F(DriverBoard, ARefusedStartBringsTheCardBack)
{
    const QString number = deliveryOrder();
    openBoard();
    office.failOnce(updateRoute, Fault::error(422));

    EXPECT_TRUE(await(repository().startDelivering(onBoard(number))).updateFailed);
    EXPECT_FALSE(onBoard(number).isDelivering());
    // Time for two reports. None may follow a refused start, so the refused request stays the only
    // one.
    clock.advance(24s);
    barrier();
    EXPECT_EQ(updates().size(), 1);
}

TEST_F(DriverBoard, SendsNothingWithoutAPosition)
{
    const QString number = deliveryOrder();
    openBoard();

    // The cases follow the order of the checks: the location service first, then the permission.
    machine.whereabouts.serviceOn = false;
    EXPECT_EQ(await(repository().startDelivering(onBoard(number))).status, LocationStatus::serviceDisabled);
    machine.whereabouts.serviceOn = true;
    machine.whereabouts.permission = LocationPermission::denied;
    EXPECT_EQ(await(repository().startDelivering(onBoard(number))).status, LocationStatus::denied);
    // Only the denied case asked for permission; with the service off, the start ended before that
    // question.
    EXPECT_EQ(machine.whereabouts.permissionRequests, 1);
    machine.whereabouts.permission = LocationPermission::deniedForever;
    EXPECT_EQ(await(repository().startDelivering(onBoard(number))).status, LocationStatus::deniedForever);

    EXPECT_TRUE(updates().empty());
    EXPECT_FALSE(onBoard(number).isDelivering());

    // A refusal asked again is granted.
    machine.whereabouts.permission = LocationPermission::denied;
    // What the next permission request will answer. The permission itself is still denied, so the
    // start succeeds only by asking.
    machine.whereabouts.answer = LocationPermission::whileInUse;
    EXPECT_EQ(await(repository().startDelivering(onBoard(number))).status, LocationStatus::ok);
}

TEST_F(DriverBoard, DeliveredWhileTheStartIsOutIsSentAfterIt)
{
    const QString number = deliveryOrder();
    openBoard();
    office.failOnce(updateRoute, Fault::hang());
    const DriverOrder ready = onBoard(number);
    auto start = repository().startDelivering(ready);
    waitUntil([&] { return office.heldCount() == 1; }, "the start");

    auto delivered = repository().markDelivered(onBoard(number));
    // Asked twice on purpose. Both calls wait for the start and both succeed, but they share one
    // request.
    auto again = repository().markDelivered(onBoard(number));
    settle();
    // The delivery must wait while the start is held, or the office could receive the two in the
    // wrong order and end on delivering.
    EXPECT_FALSE(delivered.isReady());
    office.release();

    EXPECT_TRUE(await(std::move(delivered)));
    EXPECT_TRUE(await(std::move(again)));
    EXPECT_FALSE(await(std::move(start)).updateFailed);
    // The start and a single delivery.
    ASSERT_EQ(updates().size(), 2);
    EXPECT_EQ(updates().at(1).json["progress"], "delivered");
    EXPECT_EQ(stored(number)["progress"], "delivered");
    EXPECT_THAT(board(), IsEmpty());
}

TEST_F(DriverBoard, TwoDeliveredTapsSendOneRequest)
{
    const QString number = deliveryOrder({.progress = "delivering"});
    openBoard();
    office.failOnce(updateRoute, Fault::hang());
    // Both taps pass the same copy, so the second does not depend on the card still being on the
    // board.
    const DriverOrder order = onBoard(number);
    auto first = repository().markDelivered(order);
    waitUntil([&] { return office.heldCount() == 1; }, "the request");
    // Answers while the first request is still held. If it waited for that one, the test would
    // stall here, as the release comes later.
    EXPECT_TRUE(await(repository().markDelivered(order)));
    office.release();
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_EQ(updates().size(), 1);
}

TEST_F(DriverBoard, AFailedDeliveredDuringAFetchShowsTheOrderOnce)
{
    const QString number = deliveryOrder({.progress = "delivering"});
    openBoard();
    // The error is held back too, which leaves room for a whole fetch between the request and its
    // failure.
    office.failOnce(updateRoute, Fault::error(500).held());
    auto delivered = repository().markDelivered(onBoard(number));
    waitUntil([&] { return office.heldCount() == 1; }, "the request");
    // The office still has the order as delivering, so this fetch lists it. The failure that
    // follows brings the card back as well, and the two must not add up to a double entry.
    await(repository().refresh());
    EXPECT_THAT(board(), ElementsAre(number));

    office.release();
    EXPECT_FALSE(await(std::move(delivered)));
    EXPECT_THAT(board(), ElementsAre(number));
}

TEST_F(DriverBoard, AStaleFetchDoesNotUndoAStart)
{
    const QString number = deliveryOrder();
    openBoard();
    // The office works out its answer now and sends it only on release. By then the answer is
    // older than the start and still calls the order finished.
    office.failOnce(boardRoute, Fault::commitThenHang());
    auto fetch = repository().refresh();
    waitUntil([&] { return office.heldCount() == 1; }, "the fetch");

    EXPECT_FALSE(await(repository().startDelivering(onBoard(number))).updateFailed);
    office.release();
    await(std::move(fetch));
    EXPECT_TRUE(onBoard(number).isDelivering());

    // A report on time shows that the late answer did not stop the tracking either.
    advance(12s, updateRoute, 2);
    EXPECT_EQ(updates().size(), 2);
    EXPECT_TRUE(bloc().state().isTracking);
}

TEST_F(DriverBoard, SignOutEndsTheReportsAndForgetsTheBoard)
{
    const QString number = deliveryOrder();
    openBoard();
    await(repository().startDelivering(onBoard(number)));
    // Leaves a report open across the sign-out, so that its answer arrives when nobody is signed
    // in.
    office.failOnce(updateRoute, Fault::hang());
    clock.advance(12s);
    waitUntil([&] { return office.heldCount() == 1; }, "a report");

    signOut();
    office.release();
    settle();
    // Taken after the late answer has settled. The 60 seconds that follow would hold five polls
    // and five reports if a timer had survived.
    const int sent = office.count("*");
    clock.advance(60s);
    settle();
    EXPECT_EQ(office.count("*"), sent);
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_FALSE(bloc().state().isTracking);
    EXPECT_FALSE(bloc().state().hasLoaded);
}

TEST_F(DriverBoard, ChimesForANewAssignmentOnly)
{
    // Already there at the first fetch, so it is not news and makes no sound.
    deliveryOrder();
    openBoard();
    EXPECT_EQ(chimes(), 0);

    office.assignDriver(deliveryOrder().toStdString(), sample::driver);
    drain();
    EXPECT_EQ(chimes(), 1);
    // A second assignment 3 seconds after the first chimes at once and restarts the repeats. They
    // come at 8 and 13 seconds; a series left over from the first would have added one at 5 and
    // made the count 4 by the first check. After two repeats it falls silent.
    clock.advance(3s);
    office.assignDriver(deliveryOrder().toStdString(), sample::driver);
    drain();
    EXPECT_EQ(chimes(), 2);
    clock.advance(5s);
    EXPECT_EQ(chimes(), 3);
    clock.advance(5s);
    EXPECT_EQ(chimes(), 4);
    clock.advance(30s);
    EXPECT_EQ(chimes(), 4);
    EXPECT_EQ(machine.speakers.played.back().playback.volume, 1.0);

    await(sl.get<AppSettingsRepository>().setDriverAlertSoundOn(false));
    office.assignDriver(deliveryOrder().toStdString(), sample::driver);
    drain();
    EXPECT_EQ(chimes(), 4);
}

TEST_F(DriverBoard, AManagersBoardNeverChimes)
{
    openBoard(sample::owner);
    office.placeOnlineOrder({.status = "accepted", .progress = "finished"});
    drain();
    // The order did arrive, so the silence is not just a missed message.
    EXPECT_EQ(board().size(), 1);
    EXPECT_EQ(chimes(), 0);
}

TEST_F(DriverBoard, PutsIdsAndTypesIntoAddressesAsOneValue)
{
    signIn(sample::driver);
    // Both values hold characters that would split an address: the slash and question mark in the
    // id, the ampersand and equals sign in the type.
    DriverOrder odd = DriverOrder::fromJson(Json::parse(R"({"_id": "a/b?c", "orderType": "order&x=1"})"));
    // The office has no such order and the call fails, but the address it was sent to is recorded
    // all the same.
    EXPECT_THROW(await(repository().fetchInvoice(odd)), ApiException);
    EXPECT_EQ(office.lastRequest().target, "/dashboard/orders/driver/a%2Fb%3Fc/invoice?locale=ar&type=order%26x%3D1");

    // An ordinary order as the counterpart, where the type falls back to its default.
    const QString number = deliveryOrder();
    const Json invoice = await(repository().fetchInvoice(DriverOrder::fromJson(stored(number))));
    EXPECT_EQ(office.lastRequest().target, "/dashboard/orders/driver/" + QString::fromStdString(stored(number)["_id"]) +
                                               "/invoice?locale=ar&type=order");
    EXPECT_EQ(invoice["invoiceId"], "INV-" + number.toStdString());
}

TEST_F(DriverBoard, PagesTheHistoryNewestFirst)
{
    office.addDriverDay();
    signIn(sample::driver);
    const DriverHistoryPage first = await(repository().fetchHistory(10, 1));
    EXPECT_EQ(office.lastRequest().target, "/dashboard/orders/driver/history?locale=ar&page=1&length=10");
    EXPECT_EQ(first.orders.size(), 10);
    // Ten, ten and three orders fill three pages of length 10.
    EXPECT_EQ(first.totalPages, 3);
    EXPECT_GT(first.orders.first().time, first.orders.last().time);
    EXPECT_EQ(await(repository().fetchHistory(10, 3)).orders.size(), 3);

    // An answer without a page count is taken as a single page.
    office.failOnce("GET /dashboard/orders/driver/history", Fault::answer(200, {{"orders", Json::array()}}));
    EXPECT_EQ(await(repository().fetchHistory(10, 1)).totalPages, 1);
}

} // namespace
} // namespace vantrel::driver
