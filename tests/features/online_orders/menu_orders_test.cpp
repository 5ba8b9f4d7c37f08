/*
 * Runs the online order board of a till against the office: orders arrive through the feed or by
 * polling, are accepted by hand or automatically, and lead to chimes, prints, events and drawer
 * entries. A test signs in, binds the feed, places or changes orders in the office, lets the
 * traffic settle and then reads the board's state, the posted events and the office's request
 * counts. Held and dropped replies check the order of things: old answers must not undo newer
 * ones, and a restart must not repeat an acceptance or a print.
 */
#include "core/events/app_event_bus.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/online_orders/presentation/menu_orders_bloc.h"
#include "support/async.h"
#include "support/printing.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

#include <gmock/gmock.h>

namespace vantrel::online_orders {
namespace {

using namespace orders;

using namespace test;
using back_office::OnlineOrder;
namespace PrinterRole = printer::PrinterRole;
using testing::ElementsAre;
using testing::IsEmpty;

const QString listRoute = "GET /dashboard/orders";
const QString updateRoute = "PUT /dashboard/orders/*/update";

// The events are collected over the whole test, restarts included, so posted() also counts those
// from before a restart.
class MenuOrders : public TillFixture {
protected:
    static online_orders::MenuOrdersRepository& repository() { return sl.get<online_orders::MenuOrdersRepository>(); }
    static const online_orders::MenuOrdersState& state() { return sl.get<online_orders::MenuOrdersBloc>().state(); }
    static AppSettingsRepository& settings() { return sl.get<AppSettingsRepository>(); }

    void TearDown() override
    {
        // The listener writes to a member of this object, so it is cut off before the till is
        // taken down.
        watch_.cancel();
        TillFixture::TearDown();
    }

    void startWork(const std::string& user = sample::cashier)
    {
        signIn(user);
        bindFeed();
    }

    /// What the landing and the main window do after a sign-in.
    void bindFeed()
    {
        await(sl.get<menu::BranchRepository>().fetchBranches(false));
        await(sl.get<printer::PrinterRepository>().connectSavedOnce());
        // Set up before the feed is connected, so that no event caused by the first messages is
        // missed.
        watch_ = sl.get<AppEventBus>().on<AppEvent>().listen([this](const AppEvent& event) { events_.append(event); });
        auto& feed = sl.get<WebSocketClient>();
        // Needs a signed-in user or a restored session, as the token is read without a check.
        feed.connectMenuOrders(*sl.get<auth::AuthBloc>().state().accessToken);
        repository().listenToWebSocket(feed);
        repository().startPolling();
        waitUntil([&] { return feed.isConnected(); }, "the feed");
        drain();
    }

    /// Lets the feed's messages and the requests that are on their way arrive.
    void drain()
    {
        awaitFeed();
        // No order has this id; what counts is the round trip. Three in a row give earlier
        // requests, and those their answers set off, time to finish.
        for (int round = 0; round < 3; ++round)
            await(repository().fetchOrderDetails("none"));
    }

    void nextPoll()
    {
        // Ten seconds is the polling interval, so one step brings one poll.
        clock.advance(10s);
        drain();
    }

    QString place(const OnlineOrder& order = {})
    {
        const QString id = *json::textOf(office.placeOnlineOrder(order).at("_id"));
        // Drains only when a message is to be expected, which lets tests place orders before the
        // till is connected.
        if (order.announce && sl.get<WebSocketClient>().isConnected())
            drain();
        return id;
    }

    void changeElsewhere(const QString& id, const Json& body)
    {
        // Goes to the office directly as the owner, so the till learns of it just as it would of
        // another device's change.
        office.call(sample::owner, "PUT", "/dashboard/orders/" + id + "/update", body);
        drain();
    }

    static QStringList shown(online_orders::MenuOrdersTab tab, int page = 1)
    {
        repository().showPage(tab, page);
        waitUntil([] { return !repository().board().isLoading; }, "the page");
        // Loading is watched on the repository while the ids come from the bloc's state, which
        // needs this moment to catch up.
        settle();
        return shown();
    }

    static QStringList shown()
    {
        QStringList ids;
        for (const OrderModel& order : state().orders)
            ids.append(order.id);
        return ids;
    }

    template <typename Event>
    QList<Event> posted() const
    {
        QList<Event> found;
        for (const AppEvent& event : events_) {
            // Matches the exact event type held in the variant and keeps the order of posting.
            if (const auto* wanted = std::get_if<Event>(&event))
                found.append(*wanted);
        }
        return found;
    }

    int chimes() const { return machine.speakers.count(Sounds::newOrder); }

private:
    QList<AppEvent> events_;
    Subscription watch_;
};

TEST_F(MenuOrders, APushedOrderShowsAtOnceAndSoundsThreeTimes)
{
    startWork();
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::waiting), IsEmpty());
    // Cleared so that the zero count below proves the order came through the feed and not from a
    // list request.
    office.clearRequests();

    const QString id = place();
    EXPECT_THAT(shown(), ElementsAre(id));
    EXPECT_EQ(state().newCount, 1);
    EXPECT_EQ(office.count(listRoute), 0);
    // The first chime is immediate, and the others follow 5 seconds apart: still 1 at 4999 ms, 2
    // at 5000 ms and 3 at 10 seconds. Half a minute more adds none.
    for (const auto& [wait, expected] : {std::pair{4999ms, 1}, {1ms, 2}, {5000ms, 3}, {30000ms, 3}}) {
        clock.advance(wait);
        drain();
        EXPECT_EQ(chimes(), expected);
    }

    // This order chimes once, making 4, before the sound is stopped. The next comes with the sound
    // switched off, so it raises the count of new orders but not that of chimes.
    place();
    repository().stopNewOrderSound();
    await(settings().setPosNewOrderSoundOn(false));
    place();
    nextPoll();
    EXPECT_EQ(chimes(), 4);
    EXPECT_EQ(state().newCount, 3);
}

TEST_F(MenuOrders, WithoutTheFeedAConditionalPollBringsTheOrder)
{
    startWork();
    // Not announced on the feed, so a poll is the one way the till can find it.
    place({.announce = false});
    nextPoll();

    EXPECT_EQ(state().newCount, 1);
    EXPECT_EQ(chimes(), 1);
    const auto poll = office.lastRequest(listRoute);
    EXPECT_EQ(poll.param("status"), "new");
    EXPECT_EQ(poll.param("branches"), sample::mainBranch);
    // The poll names the version it already has, and still gets the new order because the list has
    // changed.
    EXPECT_FALSE(poll.header("If-None-Match").isEmpty());
}

TEST_F(MenuOrders, ChefsAndDriversAreNotServed)
{
    // Switched on so that a till serving these users by mistake would also show up as an update
    // request.
    await(settings().toggleAutoAcceptMenuOrders());
    for (const char* user : {sample::chef, sample::driver}) {
        startWork(user);
        place();
        nextPoll();
        EXPECT_EQ(state().newCount, 0);
        signOut();
        // The feed was connected by hand in bindFeed and is closed by hand before the next user
        // starts.
        sl.get<WebSocketClient>().disconnect();
    }
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(office.count(listRoute) + office.count(updateRoute) + chimes(), 0);
}

TEST_F(MenuOrders, ForeignAndUnreadableOrdersAreSkippedAndHideNoOther)
{
    startWork();
    const QString good = place({.announce = false});
    place({.announce = false});
    // Spoils the second order in the office's own list, so the list request has to cope with it
    // beside the good one.
    office.state().onlineOrders.back()["items"] = "broken";
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::waiting), ElementsAre(good));

    // The messages are, in turn, an order with unreadable items, one without an id and an update
    // whose status is a number. A till sale and an order of another branch follow.
    office.pushFeed({{"order", office.state().onlineOrders.back()}});
    office.pushFeed({{"order", {{"status", "new"}}}});
    office.pushFeed({{"messageType", "order-update"}, {"status", 7}});
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    changeElsewhere(place({.branchId = sample::secondBranch}), {{"status", "accepted"}});
    EXPECT_THAT(shown(), ElementsAre(good));
    EXPECT_THAT(posted<OrderAccepted>(), IsEmpty());
    EXPECT_EQ(chimes(), 0);
}

TEST_F(MenuOrders, NothingIsAcceptedBeforeTheBranchIsPickedAndASwitchStartsAfresh)
{
    place();
    const QString second = place({.branchId = sample::secondBranch});
    startWork(sample::owner);
    // The owner has yet to pick a branch, so the till asks for no orders although two are waiting.
    EXPECT_EQ(office.count(listRoute), 0);

    auto& branches = sl.get<menu::BranchRepository>();
    await(branches.selectAllBranches());
    EXPECT_EQ(shown(online_orders::MenuOrdersTab::waiting).size(), 2);
    await(branches.selectBranch(sample::secondBranch));
    drain();
    // No page is asked for again here; the change of branch alone has to refresh the open tab.
    EXPECT_THAT(shown(), ElementsAre(second));
    EXPECT_EQ(state().newCount, 1);
}

TEST_F(MenuOrders, APaidOrderIsASaleWhenAcceptedAndACashOrderReachesTheDrawerWhenDelivered)
{
    office.openDrawer();
    startWork();
    auto& drawers = sl.get<cash_drawer::CashDrawerRepository>();
    // The till must know its open drawer before the cash order is delivered, or there would be
    // nothing to enter the order in.
    await(drawers.loadActiveDrawer({.branchId = sample::mainBranch}));
    const QString paid = place({.paymentMethod = "applepay"});
    const QString cash = place();

    EXPECT_EQ(await(repository().acceptOrders({paid, cash})).done, 2);
    drain();
    // Orders accepted together still go out as one request each.
    EXPECT_EQ(office.count(updateRoute), 2);
    EXPECT_EQ(office.lastRequest(updateRoute).body, R"({"status":"accepted"})");
    EXPECT_EQ(posted<OrderAccepted>().size(), 2);
    // Both orders were accepted, but just the one paid online counts as a sale at this point; the
    // cash order is not paid yet.
    EXPECT_THAT(posted<OrderSaleRecorded>(), ElementsAre(OrderSaleRecorded{paid, "card", 0, "applepay"}));
    EXPECT_EQ(state().newCount, 0);

    const QString attachRoute = "POST /dashboard/cashier/cash-drawer/*/transactions";
    // Acceptance leaves the drawer alone. The single entry below comes when the cash order is
    // delivered.
    EXPECT_EQ(office.count(attachRoute), 0);
    EXPECT_TRUE(await(repository().updateProgress(cash, "delivered")));
    drain();
    EXPECT_EQ(office.count(attachRoute), 1);
    EXPECT_THAT(await(drawers.loadAvailableOrders()).items, IsEmpty());
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::completed), ElementsAre(cash));

    EXPECT_TRUE(await(repository().cancelOrder(paid)));
    // The cancelled order had already been recorded as a sale, so its cancellation is posted as a
    // refund.
    EXPECT_EQ(posted<OrderRefunded>().size(), 1);
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::cancelled), ElementsAre(paid));
}

TEST_F(MenuOrders, ARefusedOrUnansweredActionLeavesTheOrderAsItWas)
{
    startWork();
    const QString id = place();
    shown(online_orders::MenuOrdersTab::waiting);
    // A copy, because state() returns a reference that would change along with the board.
    const online_orders::MenuOrdersState before = state();

    // An error reported with status 200 is in the list too, so the status code alone does not make
    // an action a success.
    for (const Fault& fault : {Fault::error(422), Fault::error(200), Fault::error(500), Fault::close()}) {
        office.failAlways(updateRoute, fault);
        office.failAlways("POST /dashboard/orders/*/cancel", fault);
        const online_orders::AnswerOutcome outcome = await(repository().acceptOrders({id}));
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_EQ(await(repository().rejectOrders({id})).failed, 1);
        EXPECT_FALSE(await(repository().cancelOrder(id)));
        EXPECT_TRUE(await(repository().changePaymentMethod(id, "network")));
        // For progress updates a lost connection is thrown, while a refusal comes back as false.
        // Accepting, rejecting and cancelling report both as a failure without throwing.
        if (fault.drops)
            EXPECT_THROW(await(repository().updateProgress(id, "delivered")), NetworkException);
        else
            EXPECT_FALSE(await(repository().updateProgress(id, "delivered")));
        EXPECT_TRUE(state() == before);
    }
    EXPECT_EQ(posted<OrderAccepted>().size() + posted<OrderSaleRecorded>().size(), 0);
}

TEST_F(MenuOrders, ASlowPollUndoesNeitherAnAcceptanceNorAnArrival)
{
    startWork();
    const QString accepted = place();
    shown(online_orders::MenuOrdersTab::waiting);
    // Both list requests of the next poll get their replies made up now and held. Those replies
    // show the first order as new and do not know the second.
    office.failOnce(listRoute, Fault::commitThenHang(), 2);
    clock.advance(10s);
    ASSERT_EVENTUALLY(office.heldCount() == 2);

    changeElsewhere(accepted, {{"status", "accepted"}});
    const QString arrived = place();
    office.release();
    drain();
    // Released last, the old replies must neither bring back the accepted order nor remove the one
    // that arrived meanwhile.
    EXPECT_THAT(shown(), ElementsAre(arrived));
    EXPECT_EQ(state().newCount, 1);
}

TEST_F(MenuOrders, AnOrderIsAcceptedAndPrintedUntouchedAndOnlyOnceAlsoAcrossARestart)
{
    SavedPrinter receipts{PrinterRole::cashier};
    SavedPrinter kitchen{PrinterRole::kitchen};
    await(settings().toggleAutoAcceptMenuOrders());
    await(settings().toggleAutoPrintOnAccept());
    // Accepted before the till starts, so it must not be printed, not even when its progress
    // changes. The final counts of 2 leave no room for it.
    const QString earlier = place({.status = "accepted"});
    startWork();
    changeElsewhere(earlier, {{"progress", "preparing"}});

    place();
    // Printing an online order's receipt must not open the cash drawer.
    EXPECT_EQ(receipts.awaitJob().drawerPulses, 0);
    kitchen.awaitJob();
    nextPoll();
    EXPECT_EQ(posted<MenuOrderAutoAccepted>().size(), 1);
    // An ASSERT, since taking the first element of an empty list below would not be valid.
    ASSERT_EQ(posted<OrderAccepted>().size(), 1);
    const OrderAccepted again = posted<OrderAccepted>().first();

    restart();
    restoreSession();
    bindFeed();
    // The same acceptance is announced again after the restart, when the till can know from stored
    // data alone that it has been printed.
    sl.get<AppEventBus>().emit(again);
    // Accepted elsewhere while the feed was down: the recent one prints, the stale one does not.
    place({.status = "accepted", .minutesAgo = 16, .announce = false});
    place({.status = "accepted", .announce = false});
    nextPoll();
    receipts.awaitJob(2);
    kitchen.awaitJob(2);
    // One more poll gives a wrongly repeated print the chance to appear before the jobs are
    // counted.
    nextPoll();
    EXPECT_EQ(receipts.jobs().size(), 2);
    EXPECT_EQ(kitchen.jobs().size(), 2);
}

TEST_F(MenuOrders, AnAcceptanceBookedAsTheTillDiedPrintsOnceAfterTheRestart)
{
    SavedPrinter receipts{PrinterRole::cashier};
    SavedPrinter kitchen{PrinterRole::kitchen};
    await(settings().toggleAutoPrintOnAccept());
    startWork();
    // The server books the acceptance, and the till is gone before the answer comes: first a tap, then the till itself.
    for (const bool automatically : {false, true}) {
        if (automatically)
            await(settings().toggleAutoAcceptMenuOrders());
        // The office books the acceptance and then keeps its answer back.
        office.failOnce(updateRoute, Fault::commitThenHang());
        const QString id = place();
        // Started without waiting, as the answer will not come. In the second round the till
        // accepts the order by itself when it arrives.
        if (!automatically)
            spawn(repository().acceptOrders({id}));
        ASSERT_EVENTUALLY(office.heldCount() == 1);
        // The restart comes before the held request is dropped; the other way round, the till
        // would see a failed request and could react to it.
        restart();
        office.dropHeld();
        EXPECT_EQ(*json::textOf(office.state().order(id.toStdString()).at("status")), "accepted");

        restoreSession();
        bindFeed();
        nextPoll();
        // The printers outlive the restarts, so the expected number is a running total: 1 after
        // the first round, 2 after the second.
        const auto printed = static_cast<qsizetype>(automatically ? 2 : 1);
        receipts.awaitJob(printed);
        kitchen.awaitJob(printed);
    }

    restart();
    restoreSession();
    bindFeed();
    nextPoll();
    nextPoll();
    EXPECT_EQ(receipts.jobs().size(), 2);
    EXPECT_EQ(kitchen.jobs().size(), 2);
    // One update request per order: after a restart the till finds the order accepted and does not
    // send the acceptance again.
    EXPECT_EQ(office.count(updateRoute), 2);
}

TEST_F(MenuOrders, AutomaticAcceptanceTriesAgainAfterAnOutageButNotAfterARefusal)
{
    await(settings().toggleAutoAcceptMenuOrders());
    startWork();
    // The faults are used up in this order: the first attempt loses its connection, the second is
    // refused.
    office.failOnce(updateRoute, Fault::close());
    office.failOnce(updateRoute, Fault::error(422));
    place();
    // One attempt is made on arrival, and the poll after the outage makes the second. The refusal
    // then ends it, so the count stays at 2 on the following poll.
    for (const int expected : {1, 2, 2}) {
        EXPECT_EQ(office.count(updateRoute), expected);
        nextPoll();
    }
    EXPECT_EQ(state().newCount, 1);
    EXPECT_THAT(posted<MenuOrderAutoAccepted>(), IsEmpty());
}

TEST_F(MenuOrders, OfflineTheBoardShowsWhatItLastSaw)
{
    const QString id = place({.status = "accepted"});
    startWork();
    // Opened while the office still answers, so the board has something to fall back on for this
    // tab.
    shown(online_orders::MenuOrdersTab::current);
    office.stop();

    // This tab was not opened before the office stopped, so there is nothing to show; the tab seen
    // earlier still has its order.
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::completed), IsEmpty());
    EXPECT_THAT(shown(online_orders::MenuOrdersTab::current), ElementsAre(id));
    EXPECT_EQ(state().feedStatus, BoardFeedStatus::Offline);
}

TEST_F(MenuOrders, AfterSignOutNothingPollsSoundsShowsOrIsBooked)
{
    startWork();
    const QString id = place({.status = "accepted"});
    place();
    shown(online_orders::MenuOrdersTab::current);
    // The delivery is booked in the office, but its answer is held until the user has signed out.
    office.failOnce(updateRoute, Fault::commitThenHang());
    Task<bool> late = repository().updateProgress(id, "delivered");
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    signOut();
    // The order placed above has already chimed, so the count at sign-out is the base to compare
    // with.
    const int heard = chimes();
    office.clearRequests();
    office.release();
    await(std::move(late));
    office.placeOnlineOrder();
    // Long enough for three polls, had polling gone on.
    clock.advance(30s);
    settle();

    EXPECT_EQ(office.count(listRoute), 0);
    EXPECT_EQ(chimes(), heard);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(state().newCount, 0);
    // The answer to the delivery came after the sign-out and must not be recorded as a sale.
    EXPECT_THAT(posted<OrderSaleRecorded>(), IsEmpty());
}

} // namespace
} // namespace vantrel::online_orders
