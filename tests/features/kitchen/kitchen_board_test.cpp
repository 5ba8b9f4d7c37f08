/*
 * Runs the kitchen's repository, bloc and automatic printer against a simulated back office, a
 * live feed and a test clock. Orders are created in the office, reach the repository by a feed
 * message or a timed read, and are then checked in the bloc's state, the stored preferences, the
 * speakers or the printer's jobs. Time moves when a test advances the clock, and the helpers then
 * wait until messages and reads have arrived, so a check made without that wait could see the
 * board too early. Faults set on the office hold or refuse requests, which lets a test act while
 * an answer is still on its way.
 */
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/kitchen/data/kitchen_repository_impl.h"
#include "features/kitchen/presentation/kitchen_bloc.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/data/printer_data_source.h"
#include "features/printer/layouts/kitchen_ticket.h"
#include "platform/preferences.h"
#include "support/printing.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

#include <gmock/gmock.h>

namespace vantrel::kitchen {
namespace {

using namespace test;
using back_office::OnlineOrder;
using orders::OrderModel;
using testing::ElementsAre;
using testing::IsEmpty;

// Method and path, as the office counts and fails requests by them; the * stands for one order's
// id. A chef's board is read from the first route, a manager's from the last two together.
const QString chefBoard = "GET /dashboard/orders/chef";
const QString chefUpdate = "PUT /dashboard/orders/chef/*/update";
const QString menuOrders = "GET /dashboard/orders";
const QString tillOrders = "GET /dashboard/cashier/orders";

class Kitchen : public TillFixture {
protected:
    // Looked up on each call rather than kept, so a test that calls restart() holds no reference
    // from before it. The cast is unchecked and relies on the locator binding KitchenRepository to
    // a KitchenRepositoryImpl.
    static KitchenRepositoryImpl& repository()
    {
        return static_cast<KitchenRepositoryImpl&>(sl.get<KitchenRepository>());
    }
    static KitchenBloc& bloc() { return sl.get<KitchenBloc>(); }
    static AppSettingsRepository& settings() { return sl.get<AppSettingsRepository>(); }

    /// What the kitchen screen does when it opens.
    void open(const std::string& user = sample::chef)
    {
        // Signing in comes first, because the feed is connected with this session's token.
        const auth::AuthState session = signIn(user);
        const bool chef = user == sample::chef;
        if (!chef)
            enterBranch();
        auto& feed = sl.get<WebSocketClient>();
        feed.connectMenuOrders(*session.accessToken);
        // With the feed up before the bloc starts, the drain() below takes its full path instead
        // of the short one for a missing feed.
        waitUntil([&] { return feed.isConnected(); }, "the feed");
        // Settings and repository must agree on the scope before KitchenStarted, or the first read
        // could go to the other role's routes.
        settings().setKitchenScope(chef);
        repository().setChefScope(chef);
        bloc().add(KitchenStarted{});
        drain();
    }

    // Stops the bloc but leaves the session and the feed alone, so orders can still come in
    // afterwards.
    void close()
    {
        bloc().add(KitchenStopped{});
        settle();
    }

    /// Lets the feed's messages and the fetches on their way arrive.
    void drain()
    {
        // Reached by a sell() before open(): without a feed there is no message to wait for.
        if (!sl.get<WebSocketClient>().isConnected()) {
            settle();
            return;
        }
        awaitFeed();
        waitUntil([] { return !repository().isLoading(); }, "the board");
        // A round trip, so that the reads on their way are answered first.
        await(sl.get<ApiClient>().get("/dashboard/branches/list"));
        settle();
    }

    // Ten seconds bring the chef's board its next read. While its feed flows, a manager's board
    // reads the tills every twenty, so there one call may bring no read.
    void nextPoll()
    {
        clock.advance(10s);
        drain();
    }

    // Sells as the cashier and returns the new order's _id. With minutesAgo = 3 the office's clock
    // stands 180 seconds back during the call, so the order is older than one sold right after it
    // and comes before it on the board.
    QString sell(Json sale = sample::cashSale(), int minutesAgo = 0)
    {
        const QDateTime at = now();
        office.setNow([at, minutesAgo] { return at.addSecs(-60LL * minutesAgo); });
        const Json order = office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sale).json()["order"];
        // Back to the running clock before drain(), so that the reads made there are answered at
        // the present time.
        office.setNow([] { return now(); });
        drain();
        return *json::textOf(order.at("_id"));
    }

    // Ids in the order of the bloc's list, so ElementsAre on them checks the sorting as well as
    // the content.
    static QStringList shown()
    {
        QStringList ids;
        for (const OrderModel& order : bloc().state().orders)
            ids.append(order.id);
        return ids;
    }

    // Keeps two cases apart: nullopt means the order is not on the board, "new" that it is there
    // without any progress.
    static std::optional<QString> progressOf(const QString& id)
    {
        for (const OrderModel& order : bloc().state().orders) {
            if (order.id == id)
                return order.progress.value_or("new");
        }
        return std::nullopt;
    }

    // Reads the repository, not the bloc. The id must be on the board, since the result of the
    // search is dereferenced without a check. The returned copy stays as it was when a later poll
    // changes the board.
    static OrderModel onBoard(const QString& id)
    {
        const auto& orders = repository().orders();
        return *std::ranges::find(orders, id, &OrderModel::id);
    }

    // Moves the order one stage on from where the repository has it: new to preparing, then
    // preparing to finished. False means the office refused the change.
    bool advance(const QString& id)
    {
        const bool sent = await(repository().advance(onBoard(id)));
        drain();
        return sent;
    }

    // The hidden ids as written to the preferences, which outlive a restart; clearedIds() gives
    // the repository's own view. A missing key counts as an empty list.
    static QStringList storedCleared()
    {
        return sl.get<Preferences>().getStringList(KitchenRepositoryImpl::clearedKey).value_or(QStringList{});
    }
};

TEST_F(Kitchen, AChefMovesAnOrderThroughItsStagesAndHidesItAlsoAcrossARestart)
{
    open();
    // Forgetting the reads made by open() lets the count of 0 below prove that the order came by
    // the feed, without a read of the board.
    office.clearRequests();
    const QString id = *json::textOf(office.placeOnlineOrder({.status = "accepted"}).at("_id"));
    drain();
    EXPECT_THAT(shown(), ElementsAre(id));
    EXPECT_EQ(office.count(chefBoard), 0);
    EXPECT_TRUE(bloc().alarmIsPlaying());
    EXPECT_TRUE(machine.speakers.isLooping());

    EXPECT_TRUE(advance(id));
    EXPECT_EQ(office.lastRequest(chefUpdate).json, Json({{"type", "order"}, {"progress", "preparing"}}));
    EXPECT_EQ(office.lastRequest(chefUpdate).path, "/dashboard/orders/chef/" + id + "/update");
    // The alarm loops for an order nobody has started, so the first stage change silences it.
    EXPECT_FALSE(machine.speakers.isLooping());
    EXPECT_TRUE(advance(id));
    EXPECT_EQ(office.lastRequest(chefUpdate).json["progress"], "finished");
    EXPECT_EQ(progressOf(id), "finished");

    // Clearing is local to this till: the count of updates stays at the two stage changes.
    repository().clearFromBoard(id);
    nextPoll();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(office.count(chefUpdate), 2);

    restart();
    restoreSession();
    open();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(storedCleared(), ElementsAre(id));
    // A received order is no longer active, so its mark has nothing left to hide and the next
    // complete answer removes it from the store.
    office.state().order(id.toStdString())["progress"] = "received";
    nextPoll();
    EXPECT_THAT(storedCleared(), IsEmpty());
}

TEST_F(Kitchen, PollsThatBringNothingNewKeepTheBoardAsItIs)
{
    const QString first = sell(sample::cashSale(), 2);
    const QString second = sell();
    open();
    const QList<OrderModel> board = bloc().state().orders;
    for (int poll = 0; poll < 3; ++poll) {
        nextPoll();
        EXPECT_THAT(shown(), ElementsAre(first, second)) << poll;
        // Stronger than equal content: QList shares its data until one side is written, so this
        // holds only if the bloc kept the very same list and did not build an equal one.
        EXPECT_TRUE(bloc().state().orders.isSharedWith(board)) << poll;
    }
    // What was taken off the board stays off under an unchanged answer.
    repository().clearFromBoard(first);
    nextPoll();
    EXPECT_THAT(shown(), ElementsAre(second));

    signOut();
    // The owner's board leaves out the first order too, as the mark set in the chef's session
    // outlasts the sign-out.
    open(sample::owner);
    const QString online = *json::textOf(office.placeOnlineOrder({.status = "accepted"}).at("_id"));
    // One poll to take in the online order, so that the loop sees unchanged answers.
    nextPoll();
    for (int poll = 0; poll < 2; ++poll) {
        nextPoll();
        EXPECT_THAT(shown(), ElementsAre(second, online)) << poll;
    }
}

TEST_F(Kitchen, AStageChangeShowsAtOnceAndComesBackWhenRefused)
{
    const QString older = sell(sample::cashSale(), 3);
    const QString id = sell();
    open();
    EXPECT_THAT(shown(), ElementsAre(older, id));
    office.failOnce(chefUpdate, Fault::hang());

    Task<bool> first = repository().advance(onBoard(id));
    // From here the office has the request but has not answered, so the stage seen next is the one
    // shown ahead of the answer.
    waitUntil([&] { return office.heldCount() == 1; }, "the held change");
    EXPECT_EQ(progressOf(id), "preparing");
    // A second change while the first is under way reports success without sending anything, as
    // the count of 1 below shows. Otherwise a double tap could skip a stage.
    EXPECT_TRUE(await(repository().advance(onBoard(id))));
    nextPoll();
    // Neither the poll nor this pushed copy of the order may undo the stage while its change is
    // unanswered.
    office.pushFeed({{"order", office.state().order(id.toStdString())}});
    drain();
    EXPECT_EQ(progressOf(id), "preparing");
    EXPECT_EQ(office.count(chefUpdate), 1);
    office.release();
    EXPECT_TRUE(await(std::move(first)));
    drain();
    EXPECT_EQ(office.state().order(id.toStdString())["progress"], "preparing");

    // The order is at preparing now, so this change would make it finished. After the refusal it
    // must fall back one stage, not to new.
    office.failOnce(chefUpdate, Fault::error(500));
    EXPECT_FALSE(advance(id));
    EXPECT_EQ(progressOf(id), "preparing");
    EXPECT_THAT(shown(), ElementsAre(older, id));
}

TEST_F(Kitchen, AFinishedOrderClearedWhileItsChangeIsRefusedComesBackForGood)
{
    const QString id = sell();
    open();
    ASSERT_TRUE(advance(id));
    // Held and then refused: the order can be cleared while it looks finished, before the office
    // says no.
    office.failOnce(chefUpdate, Fault::error(500).held());
    Task<bool> finishing = repository().advance(onBoard(id));
    waitUntil([&] { return office.heldCount() == 1; }, "the held change");
    repository().clearFromBoard(id);
    EXPECT_THAT(storedCleared(), ElementsAre(id));
    office.release();
    EXPECT_FALSE(await(std::move(finishing)));
    drain();
    EXPECT_EQ(progressOf(id), "preparing");
    // The refusal has to withdraw the mark as well. If it stayed, an order that still needs
    // cooking would be hidden from the kitchen.
    EXPECT_THAT(repository().clearedIds(), IsEmpty());
    nextPoll();
    EXPECT_THAT(shown(), ElementsAre(id));
}

TEST_F(Kitchen, AChefHearsOnlyOfTheOrdersOfTheChefsBranch)
{
    open();
    Json elsewhere = sample::cashSale();
    elsewhere["branch"] = sample::secondBranch;
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", elsewhere);
    drain();
    EXPECT_THAT(shown(), IsEmpty());
    // A sale in the chef's own branch does arrive, so the empty board above was not just a dead
    // feed.
    const QString own = sell();
    EXPECT_THAT(shown(), ElementsAre(own));
}

TEST_F(Kitchen, AnOrderWithoutAnIdIsNeverSent)
{
    open();
    // An empty id would leave a gap in the update's path, so the repository answers false before
    // any request is made.
    EXPECT_FALSE(await(repository().advance(OrderModel{.id = ""})));
    EXPECT_EQ(office.count("PUT *"), 0);
}

TEST_F(Kitchen, AManagerSeesTheBranchsOrdersAndTheTablesRoundsOneByOne)
{
    const QString first = sell(sample::tableRound(sample::lambKebab), 4);
    const QString second = sell(sample::tableRound(sample::hummus), 2);
    const QString online = *json::textOf(office.placeOnlineOrder({.status = "accepted"}).at("_id"));
    open(sample::owner);

    // The manager's board is merged from two reads that name their branch differently: "branches"
    // for the menu's orders, "branch" for the tills'.
    const auto menu = office.lastRequest(menuOrders);
    EXPECT_EQ(menu.param("page"), "1");
    EXPECT_EQ(menu.param("length"), "50");
    EXPECT_EQ(menu.param("status"), "current");
    EXPECT_EQ(menu.param("branches"), sample::mainBranch);
    const auto tills = office.lastRequest(tillOrders);
    EXPECT_EQ(tills.param("page"), "1");
    EXPECT_EQ(tills.param("length"), "50");
    EXPECT_EQ(tills.param("branch"), sample::mainBranch);
    // Oldest first across both sources: four minutes old, two minutes old, then the online order
    // placed just now.
    EXPECT_THAT(shown(), ElementsAre(first, second, online));
    EXPECT_FALSE(bloc().alarmIsPlaying());
    EXPECT_EQ(machine.speakers.played.size(), 0);

    // A till's order is updated on the cashier's route, and the body carries no "type" as the
    // chef's does.
    ASSERT_TRUE(advance(second));
    EXPECT_EQ(office.lastRequest("PUT /dashboard/cashier/orders/*/update").json, Json({{"progress", "preparing"}}));
}

TEST_F(Kitchen, WhileTheFeedFlowsTheManagementBoardReadsOnlyTheTillsEveryTwentySeconds)
{
    open(sample::owner);
    office.clearRequests();
    // Eight steps of 5 seconds make 40, which is two reads of the tills at one in twenty seconds.
    for (int second = 5; second <= 40; second += 5) {
        clock.advance(5s);
        // Keeps the feed from counting as silent without adding to the board, since an order with
        // status "new" is not an active one.
        office.pushFeed({{"order", {{"_id", "elsewhere"}, {"status", "new"}}}});
        drain();
    }
    waitUntil([&] { return office.count(tillOrders) == 2; }, "two reads of the tills' orders");
    EXPECT_EQ(office.count(menuOrders), 0);

    // Once the feed falls silent the whole board is read again; a slow run may already be on its next poll.
    clock.advance(20s);
    drain();
    waitUntil([&] { return office.count(menuOrders) >= 1; }, "a read of the whole board");
}

TEST_F(Kitchen, AnUnreadableOrderHidesNoOtherAndAHalfAnswerPrunesNothing)
{
    const QString good = sell();
    const QString bad = sell();
    const QString other = sell();
    open();
    repository().clearFromBoard(good);
    // Text where a whole number belongs makes this one order unreadable. It drops out and the
    // status turns to ServerError, while the other order stays.
    office.state().order(bad.toStdString())["time"] = "now";
    nextPoll();
    EXPECT_THAT(shown(), ElementsAre(other));
    EXPECT_EQ(bloc().state().feedStatus, BoardFeedStatus::ServerError);
    // A received order would normally lose its mark. The answer still holds the unreadable order,
    // so it is incomplete and says nothing certain about what is gone; the mark stays.
    office.state().order(good.toStdString())["progress"] = "received";
    nextPoll();
    EXPECT_THAT(repository().clearedIds(), ElementsAre(good));

    signOut();
    open(sample::owner);
    // Half the manager's board fails. The online order shows and the status stays Live because the
    // other half answered, but no mark is pruned on half an answer.
    office.failAlways(tillOrders, Fault::error(500));
    const QString online = *json::textOf(office.placeOnlineOrder({.status = "accepted"}).at("_id"));
    nextPoll();
    EXPECT_THAT(shown(), ElementsAre(online));
    EXPECT_EQ(bloc().state().feedStatus, BoardFeedStatus::Live);
    EXPECT_THAT(repository().clearedIds(), ElementsAre(good));

    office.clearFaults();
    // With both halves refused there is nothing new to show, so the board keeps its last orders
    // and only the status changes.
    office.failAlways(menuOrders, Fault::error(401));
    office.failAlways(tillOrders, Fault::error(401));
    nextPoll();
    EXPECT_EQ(bloc().state().feedStatus, BoardFeedStatus::Unauthorized);
    EXPECT_THAT(shown(), ElementsAre(online));
}

TEST_F(Kitchen, SigningOutEmptiesTheBoardAndDropsTheAnswersOnTheirWay)
{
    sell();
    open();
    ASSERT_EQ(shown().size(), 1);
    // Holds the chef's next poll, so that its answer arrives after the sign-out.
    office.failOnce(chefBoard, Fault::hang());
    clock.advance(10s);
    waitUntil([&] { return office.heldCount() == 1; }, "the held poll");
    close();
    signOut();
    settle();
    EXPECT_THAT(shown(), IsEmpty());
    // The late answer still contains the sale. Taking it in would put the last session's order
    // back on an emptied board.
    office.release();
    settle();
    clock.advance(1s);
    settle();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(bloc().alarmIsPlaying());
    EXPECT_FALSE(machine.speakers.isLooping());
}

TEST_F(Kitchen, TheAlarmSoundsOnlyWhileTheBoardIsOpen)
{
    open();
    office.failOnce(chefBoard, Fault::hang());
    clock.advance(10s);
    waitUntil([&] { return office.heldCount() == 1; }, "the held poll");
    close();
    // Placed directly, because sell() ends in drain(), which waits for the loading to end, and the
    // held poll keeps it going.
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    office.release();
    waitUntil([] { return !repository().isLoading(); }, "the board");
    settle();
    // Unlike after a sign-out, the late answer is taken in; closing the screen only keeps the
    // alarm quiet.
    EXPECT_EQ(shown().size(), 1);
    EXPECT_FALSE(machine.speakers.isLooping());

    open();
    // Opening the board again with the unstarted order on it sounds the alarm at once.
    EXPECT_TRUE(machine.speakers.isLooping());
    await(settings().setKitchenSoundOn(false));
    clock.advance(1s);
    settle();
    EXPECT_FALSE(machine.speakers.isLooping());
}

TEST_F(Kitchen, AReadyOrderIsClearedThirtySecondsAfterItWasFirstSeenReady)
{
    const QString id = sell();
    open();
    await(settings().setKitchenAutoClearSecs(30));
    ASSERT_TRUE(advance(id));
    ASSERT_TRUE(advance(id));
    // The countdown starts when the order is first seen ready, at second 1. At second 30 only 29
    // have passed and it still shows; at second 31 the thirty are full and it goes.
    clock.advance(1s);
    settle();
    clock.advance(29s);
    settle();
    EXPECT_THAT(shown(), ElementsAre(id));
    clock.advance(1s);
    settle();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(storedCleared(), ElementsAre(id));
}

TEST_F(Kitchen, PrintOnArrivalPrintsOnlyWhatArrivesAfterItIsOnAndOnlyOnce)
{
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    for (int i = 0; i < 5; ++i)
        sell();
    open();
    auto& printer = sl.get<KitchenAutoPrinter>();
    printer.start();
    // Marks the five orders already on the board as printed without printing them, before the
    // setting is turned on.
    await(printer.adoptCurrentBoard());
    await(settings().setKdsPrintOnArrival(true));
    // A repeated start() must do no harm: the five stay unprinted and the sixth order prints once.
    printer.start();
    nextPoll();
    EXPECT_TRUE(kitchen.jobs().isEmpty());

    const QString sixth = sell();
    const PrintJob printed = kitchen.awaitJob();
    const OrderModel order = onBoard(sixth);
    printer::PrintRenderer& renderer = sl.get<printer::PrinterDataSource>().renderer;
    // The expected ticket goes through the same renderer as the real one, so the comparison covers
    // the whole ticket byte for byte.
    const QByteArray ticket = await(renderer.generateImageCommands(
        printer::buildKitchenFullTicketTemplate(order.items, "ar", order, "شاشة المطبخ")));
    EXPECT_EQ(printed.bytes, ticket);
    nextPoll();
    restart();
    restoreSession();
    open();
    sl.get<KitchenAutoPrinter>().start();
    nextPoll();
    EXPECT_EQ(kitchen.jobs().size(), 1);
    // Five adopted marks and one printed, read back after the restart. They are why the new
    // printer sends no second job.
    EXPECT_EQ(sl.get<KitchenAutoPrinter>().printedIds().size(), 6);
}

// The marks kept are fewer than the orders on a busy day's board; none of those may print again.
TEST_F(Kitchen, PrintOnArrivalPrintsEachOrderOnceAlsoOnABoardFullerThanTheMarksKept)
{
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    await(settings().setKdsPrintOnArrival(true));
    open();
    auto& printer = sl.get<KitchenAutoPrinter>();
    printer.start();
    // Five more orders than marks kept, so a printer relying on the kept marks alone would lose
    // some for orders still on the board. The name hides the fixture's onBoard() in this test.
    constexpr qsizetype onBoard = KitchenAutoPrinter::keptIds + 5;
    for (qsizetype i = 0; i < onBoard; ++i)
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    nextPoll();
    // Both conditions are needed: isPrinting() is also false before the first ticket has begun.
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && kitchen.jobs().size() >= onBoard; });

    sell();
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && kitchen.jobs().size() > onBoard; });
    // Two more polls give an order whose mark was wrongly dropped the chance to print again.
    nextPoll();
    nextPoll();
    EXPECT_EQ(kitchen.jobs().size(), onBoard + 1);
}

// An order that leaves the board for a moment while a full board prints keeps its mark, and prints once.
TEST_F(Kitchen, PrintOnArrivalPrintsAnOrderBackOnTheBoardOnlyOnce)
{
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    await(settings().setKdsPrintOnArrival(true));
    open();
    auto& printer = sl.get<KitchenAutoPrinter>();
    printer.start();
    const QString away = sell();
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && kitchen.jobs().size() == 1; });
    // Takes the order off the board while its mark is the oldest one.
    office.state().order(away.toStdString())["progress"] = "received";
    nextPoll();

    constexpr qsizetype full = KitchenAutoPrinter::keptIds;
    for (qsizetype i = 0; i < full; ++i)
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    nextPoll();
    // One ticket for the order that left and one for each of the new ones, hence more than full.
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && kitchen.jobs().size() > full; });

    // Without a progress the order is new again and returns to the board, where only its mark can
    // stop a second ticket.
    office.state().order(away.toStdString())["progress"] = nullptr;
    nextPoll();
    nextPoll();
    // No further job is expected, so there is no count to wait for; the polls before this have
    // offered the order twice.
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting(); });
    EXPECT_EQ(kitchen.jobs().size(), full + 1);
}

// A till killed while a ticket is on its way must not print it again once it is back.
TEST_F(Kitchen, PrintOnArrivalStoresEachMarkBeforeItsTicketArrives)
{
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    QList<QStringList> storedAtEachTicket;
    // Takes a copy of the stored marks at the moment a ticket reaches the printer, so that the
    // order of storing and printing can be checked afterwards.
    kitchen.onJob([&](const PrintJob&) {
        storedAtEachTicket.append(
            sl.get<Preferences>().getStringList(KitchenAutoPrinter::printedKey).value_or(QStringList{}));
    });
    await(settings().setKdsPrintOnArrival(true));
    open();
    auto& printer = sl.get<KitchenAutoPrinter>();
    printer.start();
    for (int i = 0; i < 2; ++i)
        office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    nextPoll();
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && storedAtEachTicket.size() == 2; });
    EXPECT_FALSE(storedAtEachTicket.at(0).isEmpty()) << "the first ticket's mark is stored before the batch ends";
}

TEST_F(Kitchen, AFailingKitchenPrinterWarnsTheChefAtMostOnceInTwoMinutes)
{
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    kitchen.setMode(VirtualPrinter::Mode::refuse);
    await(settings().setKdsPrintOnArrival(true));
    int warnings = 0;
    // Built here rather than taken from the locator, so that its warnings can be counted.
    KitchenAutoPrinter printer{settings(),
                               sl.get<auth::AuthBloc>(),
                               repository(),
                               sl.get<menu::MenuRepository>(),
                               sl.get<printer::PrinterRepository>(),
                               sl.get<SettingsRepository>(),
                               sl.get<Preferences>(),
                               [&] { ++warnings; }};
    open();
    printer.start();
    sell();
    sell();
    // Refused tickets are marked as well, so a failing printer is not sent the same order again on
    // each poll.
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && printer.printedIds().size() == 2; });
    EXPECT_EQ(warnings, 1);

    // One second past the two minutes, so the next failure may warn again.
    clock.advance(121s);
    sell();
    skipPrinterPausesUntil(clock, [&] { return !printer.isPrinting() && printer.printedIds().size() == 3; });
    EXPECT_EQ(warnings, 2);
}

} // namespace
} // namespace vantrel::kitchen
