/*
 * Exercises the tables repository against a test server: floors and their cache, occupying and
 * freeing, the open bill, rounds, payment and cancellation. Most tests queue a fault or a held
 * answer, start an action, look at the state in between and then let the answer go. The shared
 * thread is a till that may have lost an answer: a free waits in a queue, a round is repeated
 * under its key, and payment is blocked until the bill has been read afresh. Requests are counted
 * at the server to show that nothing was sent twice or too early.
 */
#include "core/database/database_helper.h"
#include "core/network/api_client.h"
#include "core/network/error_mapper.h"
#include "core/settings/app_settings_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/tables/domain/table_rounds.h"
#include "features/tables/domain/table_stores.h"
#include "features/tables/domain/tables_data_source.h"
#include "features/tables/presentation/table_round_draft.h"
#include "features/tables/presentation/tables_bloc.h"
#include "support/orders_fixture.h"
#include "support/printing.h"

namespace vantrel::tables {
namespace {

using namespace orders;

using namespace test;

const QString listFloors = "GET /dashboard/floors";
const QString putTable = "PUT /dashboard/floors/*/tables/*";
const QString readBill = "GET /dashboard/floors/*/tables/*/current-orders";
const QString makeOrder = "POST /dashboard/cashier/make-order";
const QString cancelOrder = "POST /dashboard/cashier/orders/*/cancel";
const QString payBill = "POST /dashboard/cashier/grouped-orders/*/pay";

constexpr auto& ground = sample::groundFloor;
constexpr auto& first = sample::firstTable;
constexpr char second[] = "table-1-2";
constexpr char third[] = "table-1-3";
// The total of one default round, so two rounds come to 86.5.
constexpr double kebab = 43.25;

// Shortcuts to the services and to the server's state. Services are looked up on every call
// instead of being kept, so no reference is carried over a restart().
class Tables : public OrdersFixture {
protected:
    static tables::TablesRepository& tables() { return sl.get<tables::TablesRepository>(); }
    static tables::PendingTableFrees& frees() { return sl.get<tables::PendingTableFrees>(); }
    static tables::TableCoupons& coupons() { return sl.get<tables::TableCoupons>(); }
    static const tables::TablesState& state() { return sl.get<tables::TablesBloc>().state(); }

    static void fetchFloors() { await(tables().fetchFloors(sample::mainBranch)); }

    static bool setOccupied(const char* tableId, bool occupied)
    {
        return await(tables().setTableOccupied(sample::mainBranch, ground, occupied, tableId));
    }

    // What the till shows, as opposed to occupiedOnServer. The floors must be loaded first, since
    // the table found is dereferenced unchecked.
    static bool showsOccupied(const char* tableId)
    {
        return state().isTableOccupied(*tables::findTable(state().floors, ground, tableId));
    }

    // Returned by reference, so that a test can change the server's table without the till
    // noticing.
    bool& occupiedOnServer(const char* tableId) { return office.state().table(tableId).occupied; }

    /// Opens the first table with that many rounds of one kebab on its bill.
    void openBill(int rounds = 1)
    {
        for (int round = 0; round < rounds; ++round)
            book(sample::tableRound());
        fetchFloors();
        await(tables().openTableSession(ground, first));
    }

    // By default neither notes nor key should reach the server: blank notes are left out of the
    // body, and a null key sends no header.
    static Task<std::optional<OrderModel>> sendRound(const QString& key = {})
    {
        return tables().addItemsToCurrentTable({.branchId = sample::mainBranch,
                                                .floorId = ground,
                                                .items = sample::tableRound()["items"],
                                                .notes = "",
                                                .tableId = first,
                                                .idempotencyKey = key});
    }

    // Orders without a text groupId belong to no table bill and are not counted.
    qsizetype roundsOnServer()
    {
        return std::ranges::count_if(office.state().orders,
                                     [](const Json& order) { return json::at(order, "groupId").is_string(); });
    }

    // The first argument is the bill as the cashier saw it, which the repository compares with the
    // one it holds; the second is the payment. Cash of 0 stands for the exact total.
    static std::optional<tables::TablePaymentResult> payCash(double cash = 0)
    {
        return await(
            tables().payCurrentTable({.total = kebab}, {.paymentType = "cash", .cashPaid = cash, .total = kebab}));
    }
};

TEST_F(Tables, CachedFloorsShowUntilTheServerAnswers)
{
    fetchFloors();
    restart();
    restoreSession();
    // Changed after the floors were cached, so a count of 0 can come only from the cache and a
    // count of 1 only from the server.
    occupiedOnServer(first) = true;
    office.failOnce(listFloors, Fault::hang());

    auto fetch = tables().fetchFloors(sample::mainBranch);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_TRUE(state().isLoading);
    EXPECT_EQ(state().tablesForSelectedFloor().size(), 10);
    EXPECT_EQ(state().occupiedCount, 0);

    office.release();
    await(std::move(fetch));
    EXPECT_EQ(state().occupiedCount, 1);
}

TEST_F(Tables, TheFloorsCacheKeepsTheServersFloorsAsSentAndOutlastsANewBranchList)
{
    // Read past the till, to have the server's own JSON for comparison.
    const Json sent =
        office.call(sample::owner, "GET", "/dashboard/floors?branch=" + QString{sample::mainBranch}).json()["floors"];
    const Floors floors = await(tables().fetchAndCacheFloors(sample::mainBranch));
    ASSERT_EQ(floors.size(), static_cast<qsizetype>(sent.size()));

    // Looks into the database row itself, because reading through the repository would hide a key
    // that was dropped or rewritten on the way.
    const auto kept = [] {
        const auto row = await(
            sl.get<DatabaseHelper>().queryOne("SELECT data FROM branches WHERE id = ?", {QString{sample::mainBranch}}));
        return json::at(json::parse(row.value().text("data").value_or("")), "_cachedFloors");
    };
    EXPECT_EQ(json::toBytes(kept()), json::toBytes(sent));

    // The floors are kept inside the branch's row, so storing a fresh branch list must carry them
    // over.
    await(sl.get<menu::BranchRepository>().fetchBranches());
    EXPECT_EQ(json::toBytes(kept()), json::toBytes(sent));
    // Without a connection the same call answers from the cache.
    setOnline(false);
    EXPECT_EQ(await(tables().fetchAndCacheFloors(sample::mainBranch)), floors);
    EXPECT_EQ(await(tables().loadCachedFloors(sample::mainBranch)), floors);
}

TEST_F(Tables, AFailedFetchKeepsTheFloorsUnlessTheBranchChanged)
{
    fetchFloors();
    office.failAlways(listFloors, quietRefusal());

    // With the branch unchanged, the floors shown are still the right ones and stay beside the
    // error.
    await(tables().fetchFloors());
    EXPECT_TRUE(state().error.has_value());
    EXPECT_EQ(state().selectedFloorId, ground);

    // Floors of another branch would mislead, so here a failed fetch leaves none, and no selected
    // floor either.
    await(tables().fetchFloors(sample::secondBranch));
    EXPECT_TRUE(state().floors.isEmpty());
    EXPECT_EQ(state().selectedFloorId, std::nullopt);
}

TEST_F(Tables, OnlyTheLatestFetchLandsAndItMendsTheSelection)
{
    // The fetch for the second branch is held while two newer ones finish. Its late answer must
    // not replace theirs.
    office.failOnce(listFloors, Fault::hang());
    auto older = tables().fetchFloors(sample::secondBranch);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    fetchFloors();
    // A selected floor that the next answer does not contain is replaced by one that exists.
    sl.get<tables::TablesBloc>().add(TablesFloorSelected{"demolished"});
    fetchFloors();

    office.release();
    await(std::move(older));
    EXPECT_EQ(state().selectedFloorId, ground);
}

TEST_F(Tables, AParkedTabOccupiesItsTable)
{
    fetchFloors();
    sl.get<cart::HeldOrdersRepository>().add({.id = "1", .details = {.dineInTableId = second}}, false);
    settle();

    EXPECT_EQ(state().occupiedCount, 1);
    EXPECT_TRUE(showsOccupied(second));
}

TEST_F(Tables, ATableWithABillIsNotFreedOnlineOrOffline)
{
    openBill();
    // The refusal is the same with and without a connection, and offline it must not leave a free
    // in the queue, which would be sent later.
    for (const bool online : {true, false}) {
        setOnline(online);
        EXPECT_FALSE(setOccupied(first, false));
        EXPECT_EQ(state().actionError, "الطاولة بها طلبات غير مدفوعة");
    }
    EXPECT_TRUE(frees().isEmpty());
}

TEST_F(Tables, ATableHoldingATabParkedHereIsNotFreedAndNothingIsSent)
{
    fetchFloors();
    sl.get<cart::HeldOrdersRepository>().add({.id = "1", .details = {.dineInTableId = second}}, false);
    settle();
    // The server knows nothing of the tab and could not refuse, so the till has to do it before
    // sending.
    for (const bool online : {true, false}) {
        setOnline(online);
        EXPECT_FALSE(setOccupied(second, false));
        EXPECT_EQ(state().actionError, "الطاولة بها طلبات غير مدفوعة");
        EXPECT_TRUE(showsOccupied(second));
    }
    EXPECT_EQ(office.count(putTable), 0);
    EXPECT_TRUE(frees().isEmpty());
}

TEST_F(Tables, OfflineOnlyATableFreedHereCanBeOccupied)
{
    fetchFloors();
    EXPECT_TRUE(setOccupied(first, true));
    // Occupying is followed by a reading of the floors. The server is stopped after that has
    // ended, so the till holds the first table as taken.
    ASSERT_EVENTUALLY(!tables().isLoading());
    office.stop();

    EXPECT_FALSE(setOccupied(second, true));
    EXPECT_EQ(state().actionError, "لا يمكن شغل الطاولة بدون اتصال");
    EXPECT_TRUE(setOccupied(first, false));
    EXPECT_FALSE(showsOccupied(first));
    // The free has not left the till and the server still has the table taken, so occupying it
    // again just withdraws the queued free.
    EXPECT_TRUE(setOccupied(first, true));
    EXPECT_TRUE(showsOccupied(first));
    EXPECT_TRUE(frees().isEmpty());
}

TEST_F(Tables, AnOfflineFreeSurvivesARestartAndIsSentOnce)
{
    occupiedOnServer(first) = true;
    fetchFloors();
    setOnline(false);
    EXPECT_TRUE(setOccupied(first, false));

    restart();
    restoreSession();
    // Offline, the floors come from the cache, where the table is still taken. The queued free is
    // laid over them.
    fetchFloors();
    EXPECT_FALSE(showsOccupied(first));

    setOnline(true);
    reportNetwork(true);
    ASSERT_EVENTUALLY(frees().isEmpty());
    // A second restart shows that the delivered free is gone from storage too; otherwise the count
    // below would reach 2.
    restart();
    restoreSession();
    fetchFloors();
    EXPECT_FALSE(occupiedOnServer(first));
    EXPECT_EQ(office.count(putTable), 1);
}

TEST_F(Tables, ARefusedFreeIsDroppedAndALostOneStaysWithThoseBehindIt)
{
    for (const char* table : {third, second, first})
        frees().add(ground, table);
    // A 422 is a clear no, so the first free in the queue is dropped. The closed connections say
    // nothing about the next one, so it stays, and the one behind it stays as well.
    office.failOnce(putTable, Fault::error(422));
    office.failOnce(putTable, Fault::close(), 2);

    await(tables().sendPendingFrees());
    EXPECT_FALSE(frees().contains(third));
    EXPECT_EQ(frees().all().size(), 2);
    office.failOnce(putTable, Fault::error(503));
    await(tables().sendPendingFrees());
    EXPECT_EQ(frees().all().size(), 2) << "a server that failed on its side is asked again";

    // The server's floors settle the table that is free there already.
    occupiedOnServer(second) = true;
    fetchFloors();
    EXPECT_FALSE(frees().contains(first));
    EXPECT_TRUE(frees().contains(second));
    // The server reports the table as taken, but the free still waiting for it decides what is
    // shown.
    EXPECT_FALSE(showsOccupied(second));
}

TEST_F(Tables, AQueuedFreeIsNotSentOnceNewGuestsHaveTheTable)
{
    frees().add(ground, first);
    frees().add(ground, second);
    // The first free is held on its way, which leaves time for guests to take the second table
    // while the queue is being worked through.
    office.failOnce(putTable, Fault::hang());
    auto sending = tables().sendPendingFrees();
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // This withdraws the second free. Sending must therefore look at the queue again before each
    // request, or it would empty the table under its new guests.
    EXPECT_TRUE(setOccupied(second, true));
    office.release();
    await(std::move(sending));

    EXPECT_TRUE(occupiedOnServer(second));
}

TEST_F(Tables, APaidSaleSeatsItsTableAndEndsItsQueuedFreeWithoutActing)
{
    occupiedOnServer(first) = true;
    fetchFloors();
    setOnline(false);
    ASSERT_TRUE(setOccupied(first, false));
    // Fetched floors do not include the queued frees by themselves; withQueuedFrees lays them over
    // a copy for display.
    const Floors shown = tables().withQueuedFrees(await(tables().fetchAndCacheFloors(sample::mainBranch)));
    EXPECT_FALSE(findTable(shown, ground, first)->occupied) << "the checkout's picker shows it free";

    setOnline(true);
    office.failOnce(putTable, Fault::hang());
    auto seating = tables().occupyForPaidSale(sample::mainBranch, ground, first);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // The sale happens at the checkout, so it must not mark the tables screen as busy, even while
    // its request is open.
    EXPECT_FALSE(state().isActing);
    office.release();
    await(std::move(seating));

    EXPECT_FALSE(frees().contains(first));
    EXPECT_TRUE(occupiedOnServer(first));
    EXPECT_TRUE(showsOccupied(first));
}

TEST_F(Tables, TheFreeOnItsWayLandsBeforeThePaidSaleSeatsItsTable)
{
    occupiedOnServer(first) = true;
    fetchFloors();
    frees().add(ground, first);
    // The free is already on its way when the sale comes. If the occupy overtook it, the free
    // would land last and leave the paid table empty.
    office.failOnce(putTable, Fault::hang());
    auto sending = tables().sendPendingFrees();
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    auto seating = tables().occupyForPaidSale(sample::mainBranch, ground, first);
    // A full trip to the server gives an occupy sent too early the time to arrive and be counted.
    await(tables().fetchAndCacheFloors(sample::mainBranch));
    EXPECT_EQ(office.count(putTable), 1) << "the occupy waits for the free";
    office.release();
    await(std::move(sending));
    await(std::move(seating));

    EXPECT_TRUE(occupiedOnServer(first));
    EXPECT_TRUE(showsOccupied(first));
    EXPECT_FALSE(frees().contains(first));
}

TEST_F(Tables, TheBillOfATableThatWasLeftNeverShows)
{
    book(sample::tableRound());
    book(sample::tableRound(sample::hummus, 1, second));
    // Both readings are held, so that the one for the table that was left can be answered first.
    office.failOnce(readBill, Fault::hang(), 2);
    auto left = tables().openTableSession(ground, first);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    auto shown = tables().openTableSession(ground, second);
    ASSERT_EVENTUALLY(office.heldCount() == 2);

    office.releaseAt(0);
    await(std::move(left));
    // The late answer is discarded: the second table is still loading, and the first one's bill
    // must not fill the gap.
    EXPECT_TRUE(state().isBillLoading);
    EXPECT_EQ(tables().bill(), std::nullopt);

    office.release();
    await(std::move(shown));
    EXPECT_EQ(state().currentSession.value().grandTotal, 14);
}

TEST_F(Tables, AFailedOpeningIsOpenedAgainAndAFailedRereadKeepsTheBill)
{
    // The opening fails, so there is no bill to fall back on. Refreshing then acts as a new
    // opening and clears the error.
    office.failOnce(readBill, Fault::error(500));
    openBill();
    EXPECT_TRUE(tables().billUnknown() && state().actionError);
    EXPECT_TRUE(await(tables().refreshCurrentSession()));
    EXPECT_EQ(state().actionError, std::nullopt);

    // This time a bill is already loaded, and a failed reread leaves it in place.
    office.failOnce(readBill, Fault::error(500));
    EXPECT_FALSE(await(tables().refreshCurrentSession()));
    EXPECT_TRUE(state().currentSession.has_value());
}

TEST_F(Tables, ARoundWaitsThreeSecondsForItsBillWhichStillLandsLater)
{
    openBill(0);
    EXPECT_EQ(tables().payRefusal({}), "tableNoOpenBill");
    // The round itself is answered; it is the reading of the bill after it that hangs.
    office.failOnce(readBill, Fault::hang());

    auto round = sendRound();
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_TRUE(state().isActing);
    // The round gives up waiting for the bill after three seconds and returns its order. The
    // reading goes on and fills the bill once it is released.
    clock.advance(3s);
    EXPECT_EQ(await(std::move(round)).value().total, kebab);
    EXPECT_FALSE(state().isActing);
    EXPECT_FALSE(office.lastRequest(makeOrder).json.contains("notes"));
    EXPECT_TRUE(office.lastRequest(makeOrder).header("Idempotency-Key").isNull());

    office.release();
    ASSERT_EVENTUALLY(tables().bill());
    // 43.254 is off by 0.004 and passes, while 43.26 is off by 0.01 and counts as a changed bill.
    // Another group id is refused even with the right total.
    EXPECT_EQ(tables().payRefusal({.total = 43.254}), std::nullopt);
    EXPECT_EQ(tables().payRefusal({.total = 43.26}), "tableBillChanged");
    EXPECT_EQ(tables().payRefusal({.groupId = "another", .total = kebab}), "tableBillChanged");
}

TEST_F(Tables, ARoundSentAgainAfterItsAnswerWasLostIsBookedOnce)
{
    openBill(0);
    // The server books the round but its answer is lost, so the till gets nothing back for a round
    // that exists.
    office.failOnce(makeOrder, Fault::commitThenDrop());
    EXPECT_EQ(await(sendRound("round-1")), std::nullopt);
    EXPECT_EQ(state().actionError, ErrorMapper::friendlyWrite(NetworkException{NetworkException::Kind::BrokenAnswer}));
    EXPECT_EQ(roundsOnServer(), 1);

    // The same key lets the server recognise the round and answer with the order it has already
    // booked. A new key, as in round-2 below, books another.
    ASSERT_TRUE(await(sendRound("round-1")));
    EXPECT_EQ(office.lastRequest(makeOrder).header("Idempotency-Key"), "round-1");
    EXPECT_EQ(roundsOnServer(), 1) << "the kitchen would cook it twice and the bill charge it twice";
    ASSERT_TRUE(await(sendRound("round-2")));
    EXPECT_EQ(roundsOnServer(), 2);
}

TEST_F(Tables, TheServersRoundGoesToTheKitchenAndKeepsItsCouponEvenWhenNobodyWaits)
{
    const SavedPrinter kitchen{printer::PrinterRole::kitchen};
    // Two rounds are on the bill beforehand, so a ticket printed from the whole bill would show
    // more than one item.
    openBill(2);
    TableRound round{.branchId = sample::mainBranch,
                     .floorId = ground,
                     .items = sample::tableRound(sample::hummus, 3)["items"],
                     .tableId = first};
    // The round is booked at once and only the answer is held, so the task can be destroyed before
    // it comes.
    office.failOnce(makeOrder, Fault::commitThenHang());
    {
        // The screen that asked is gone by the time the server answers.
        auto sending = sl.get<SendTableRoundUseCase>().call(round, "ar", " WELCOME10 ");
        ASSERT_EVENTUALLY(office.heldCount() == 1);
    }
    // Releasing the answer after the task is gone shows that printing and remembering the coupon
    // do not depend on the caller.
    office.release();
    const PrintJob ticket = kitchen.awaitJob();
    EXPECT_TRUE(ticket.error.isEmpty());
    EXPECT_TRUE(printerLogHas("| items: 1")) << "the ticket holds the round, not the bill";
    EXPECT_EQ(coupons().codeFor(first), "WELCOME10");

    await(sl.get<AppSettingsRepository>().setKitchenPrintSource("kds"));
    // A blank coupon leaves the one remembered earlier in place.
    ASSERT_TRUE(await(sl.get<SendTableRoundUseCase>().call(round, "ar", "")));
    settle();
    EXPECT_EQ(kitchen.jobs().size(), 1) << "the kitchen display prints its own tickets";
    EXPECT_EQ(coupons().codeFor(first), "WELCOME10");

    office.failOnce(makeOrder, Fault::error(500));
    EXPECT_EQ(await(sl.get<SendTableRoundUseCase>().call(round, "ar", "SAVE15")), std::nullopt);
    EXPECT_EQ(coupons().codeFor(first), "WELCOME10") << "a round the server refused keeps no coupon";
}

TEST_F(Tables, ARoundWithAPhoneIsSentOnceUnderItsKeyAndThenMakesRoomForTheNext)
{
    await(sl.get<menu::MenuRepository>().fetchMenu(sample::mainBranch));
    const auto& products = sl.get<menu::MenuRepository>().products();
    const auto kebabDish = std::ranges::find(products, QString{sample::lambKebab}, &menu::ProductEntity::id);
    ASSERT_NE(kebabDish, products.end());
    openBill(0);

    // Held by pointer, so that the draft can be destroyed further down while a round is still on
    // its way.
    auto draft = std::make_unique<TableRoundDraft>(sl.get<cart::PrivateCartFactory>(), sl.get<SendTableRoundUseCase>(),
                                                   sl.get<menu::BranchRepository>(), ground, first);
    EXPECT_EQ(await(draft->send("ar")), std::nullopt) << "an empty round sends nothing";
    draft->cart().addItem({.product = *kebabDish});
    draft->setPhone(" 0501234567 ");

    office.failOnce(makeOrder, Fault::commitThenDrop());
    // Two kinds of failure are told apart: an empty result means that nothing was sent, and a
    // result without an order means that a round was sent but no answer proved it booked.
    const auto lost = await(draft->send("ar"));
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->order);
    EXPECT_EQ(draft->cart().items().size(), 1) << "a round whose answer was lost stays, to be sent again";
    const QString key = office.lastRequest(makeOrder).header("Idempotency-Key");
    EXPECT_FALSE(key.isEmpty());

    // Holding the repeated send shows that a second press meanwhile starts nothing.
    office.failOnce(makeOrder, Fault::hang());
    auto sending = draft->send("ar");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_TRUE(draft->isSending());
    EXPECT_EQ(await(draft->send("ar")), std::nullopt) << "one round at a time";
    office.release();
    const auto sent = await(std::move(sending));
    ASSERT_TRUE(sent && sent->order);
    EXPECT_FALSE(draft->isSending());

    const auto request = office.lastRequest(makeOrder);
    // The cart was not changed after the loss, so the key stays the same and the server counts a
    // single round.
    EXPECT_EQ(request.header("Idempotency-Key"), key);
    EXPECT_EQ(request.json["type"], "internal");
    EXPECT_EQ(request.json["paymentData"], Json({{"type", "pay-later"}}));
    // The phone is trimmed, and its leading 0 gives way to the country code.
    EXPECT_EQ(request.json["customer"], Json({{"phone", "+966501234567"}}));
    EXPECT_EQ(roundsOnServer(), 1);
    EXPECT_TRUE(draft->cart().items().isEmpty());
    // Emptying the cart keeps its order type and table, so the next round goes to the same place.
    EXPECT_EQ(std::tuple(draft->cart().data().orderType, draft->cart().data().tableId),
              std::tuple("internal", QString{first}));

    // The screen closes while the next round is on its way: the round still lands on the bill.
    draft->cart().addItem({.product = *kebabDish});
    draft->setPhone("");
    office.failOnce(makeOrder, Fault::hang());
    auto orphan = draft->send("ar");
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_NE(office.lastRequest(makeOrder).header("Idempotency-Key"), key) << "a new round, a new key";
    draft.reset();
    office.release();
    // With the draft gone there is nobody to report to, so the result is empty although the round
    // was booked.
    EXPECT_EQ(await(std::move(orphan)), std::nullopt);
    EXPECT_EQ(roundsOnServer(), 2);
    EXPECT_FALSE(office.lastRequest(makeOrder).json.contains("customer"));
}

// Pressed again after a lost answer, as it was or changed, a round is on the bill once: as it was last sent, or, when
// the first send had been booked, as it was then, and the waiter is told so.
TEST_F(Tables, ARoundSentAgainAfterALostAnswerIsOnTheBillOnceAsLastSent)
{
    await(sl.get<menu::MenuRepository>().fetchMenu(sample::mainBranch));
    const auto& products = sl.get<menu::MenuRepository>().products();
    const auto dish = [&](const char* id) {
        return *std::ranges::find(products, QString{id}, &menu::ProductEntity::id);
    };
    // Adds up quantities per product over all rounds of one table, so the comparison does not
    // depend on how they were split into orders.
    const auto dishesOnBill = [&](const QString& table) {
        QMap<QString, int> dishes;
        for (const Json& order : office.state().orders) {
            if (json::at(order, "groupId").is_string() &&
                json::at(json::at(order, "dineIn"), "tableId") == table.toStdString()) {
                for (const Json& line : order["items"])
                    dishes[QString::fromStdString(line["productId"])] += line["quantity"].get<int>();
            }
        }
        return dishes;
    };
    using Change = std::function<void(cart::CartRepository&)>;
    const Change unchanged = [](cart::CartRepository&) {};
    const Change added = [&](cart::CartRepository& cart) {
        cart.updateQuantity(0, 2);
        cart.addItem({.product = dish(sample::water)});
    };
    const Change removed = [](cart::CartRepository& cart) { cart.removeItem(1); };
    // Taken out line by line, the round is given up, and what comes in next is another.
    const Change replaced = [&](cart::CartRepository& cart) {
        cart.removeItem(1);
        cart.removeItem(0);
        // Gives the draft the chance to see its cart empty before the water comes in, which is
        // what makes it a different round.
        settle();
        cart.addItem({.product = dish(sample::water)});
    };
    const QMap<QString, int> kebabAndHummus{{sample::lambKebab, 1}, {sample::hummus, 1}};
    const QMap<QString, int> more{{sample::lambKebab, 2}, {sample::hummus, 1}, {sample::water, 1}};
    // commitThenDrop books the first send and close does not; each change is tried against both
    // where it matters. In "booked, then more" the bill keeps 1 kebab and 1 hummus from the first
    // send. The cart by then holds 2 kebabs, 1 hummus and 1 water, so 1 kebab and 1 water are left
    // over.
    const struct {
        const char* name;
        Fault fault;
        Change change;
        QMap<QString, int> onBill;
        bool keepsKey = true;
        /// The waiter is told that the bill holds the earlier version, and what it lacks stays in the round.
        bool told = false;
        QMap<QString, int> left = {};
    } cases[] = {
        {"booked, sent as it was", Fault::commitThenDrop(), unchanged, kebabAndHummus},
        {"not booked, sent as it was", Fault::close(), unchanged, kebabAndHummus},
        {"booked, then more",
         Fault::commitThenDrop(),
         added,
         kebabAndHummus,
         true,
         true,
         {{sample::lambKebab, 1}, {sample::water, 1}}},
        {"not booked, then more", Fault::close(), added, more},
        // A line booked already stays on the bill, to be taken off it there.
        {"booked, then less", Fault::commitThenDrop(), removed, kebabAndHummus, true, true},
        {"not booked, then less", Fault::close(), removed, {{sample::lambKebab, 1}}},
        {"booked, then given up for another",
         Fault::commitThenDrop(),
         replaced,
         {{sample::lambKebab, 1}, {sample::hummus, 1}, {sample::water, 1}},
         false},
    };
    const auto dishesIn = [](const cart::CartRepository& cart) {
        QMap<QString, int> dishes;
        for (const cart::CartItemEntity& line : cart.items())
            dishes[line.product.id] += line.quantity;
        return dishes;
    };
    fetchFloors();
    for (int index = 0; const auto& given : cases) {
        SCOPED_TRACE(given.name);
        // Every case gets a table of its own, so no bill carries dishes from an earlier case.
        const QString table = QString{"table-1-%1"}.arg(++index);
        TableRoundDraft draft{sl.get<cart::PrivateCartFactory>(), sl.get<SendTableRoundUseCase>(),
                              sl.get<menu::BranchRepository>(), ground, table};
        draft.cart().addItem({.product = dish(sample::lambKebab)});
        draft.cart().addItem({.product = dish(sample::hummus)});
        // Requests pile up over the cases. Counted from here, the first send is at index before
        // and the second at before + 1.
        const qsizetype before = office.count(makeOrder);
        office.failOnce(makeOrder, given.fault);
        ASSERT_FALSE(await(draft.send("ar"))->order);
        const QString lost = office.lastRequest(makeOrder).header("Idempotency-Key");

        given.change(draft.cart());
        const auto sent = await(draft.send("ar"));
        ASSERT_TRUE(sent && sent->order);
        EXPECT_EQ(office.requests(makeOrder).at(before + 1).header("Idempotency-Key") == lost, given.keepsKey);
        EXPECT_EQ(dishesOnBill(table), given.onBill);
        EXPECT_EQ(office.count(makeOrder) - before, 2) << "nothing goes unasked";
        EXPECT_EQ(sent->earlierVersionBooked, given.told);
        EXPECT_EQ(dishesIn(draft.cart()), given.left);
        if (given.left.isEmpty())
            continue;
        // Sent by the waiter, what was left is a round of its own, under a key of its own.
        ASSERT_TRUE(await(draft.send("ar"))->order);
        EXPECT_NE(office.lastRequest(makeOrder).header("Idempotency-Key"), lost);
        EXPECT_EQ(dishesOnBill(table), more);
        EXPECT_TRUE(draft.cart().items().isEmpty());
    }
}

TEST_F(Tables, ABillWithAnEmptyGroupIdIsNotPaid)
{
    book(sample::tableRound());
    // A real answer is fetched and one field blanked, so the bill is complete apart from its group
    // id.
    Json answer = office
                      .call(sample::owner, "GET",
                            "/dashboard/floors/" + QString{ground} + "/tables/" + QString{first} + "/current-orders")
                      .json();
    answer["table"]["currentGroupId"] = "";
    office.failOnce(readBill, Fault::answer(200, answer));
    await(tables().openTableSession(ground, first));
    ASSERT_EQ(state().currentSession.value().orders.size(), 1);

    // The group id is part of the payment's path, so the payment has to stop before a request is
    // made.
    EXPECT_FALSE(payCash());
    EXPECT_EQ(state().actionError, "tableNoOpenBill");
    EXPECT_EQ(office.count(payBill), 0);
}

TEST_F(Tables, AfterARoundTimedOutPaymentIsRefusedUntilAFreshReadLands)
{
    openBill();
    // The two readings that follow get their answers prepared at once but held, so the test
    // decides which one arrives first.
    office.failOnce(readBill, Fault::commitThenHang(), 2);
    office.failOnce(makeOrder, Fault::commitThenHang());
    auto round = sendRound();
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // One second before the round times out, so that the next reading starts while the round is
    // still undecided.
    clock.advance(ApiClient::writeTimeout - 1s);
    auto earlierRead = tables().refreshCurrentSession();
    ASSERT_EVENTUALLY(office.heldCount() == 2);
    clock.advance(1s);
    EXPECT_EQ(await(std::move(round)), std::nullopt);
    // The timeout sets off a reading of its own, the third request held.
    ASSERT_EVENTUALLY(office.heldCount() == 3);

    // This reading began before the timeout, so it cannot settle whether the round was booked, and
    // payment stays refused.
    office.releaseAt(1);
    await(std::move(earlierRead));
    EXPECT_FALSE(payCash());
    EXPECT_EQ(state().actionError, "tableBillUpdating");
    EXPECT_EQ(office.count(payBill), 0);

    office.release();
    // The fresh reading shows the round that timed out as booked, so the bill is now 2 x 43.25 =
    // 86.5.
    ASSERT_EVENTUALLY(!tables().payRefusal({.total = 2 * kebab}));
}

TEST_F(Tables, CashPaysTheBillGivesChangeAndFreesTheTable)
{
    openBill();
    coupons().remember(first, " SAVE15 ");
    EXPECT_EQ(coupons().codeFor(first), "SAVE15");

    const tables::TablePaymentResult result = payCash(50).value();

    // Compared as raw text, so the order of the keys and the 50.0 count too.
    EXPECT_EQ(office.lastRequest(payBill).body,
              R"({"paymentData":{"type":"cash","cashPaid":50.0},"usePoints":false,"useNFCPayment":false})");
    const OrderModel receipt = result.receiptOrder.value();
    // 50 in cash for 43.25 gives 6.75 in change.
    EXPECT_EQ(std::tuple(receipt.total, receipt.cashPaid, receipt.remainingCash), std::tuple(kebab, 50, 6.75));
    // The price includes 15% tax: 43.25 x 15 / 115 = 5.64.
    EXPECT_EQ(std::tuple(receipt.paid, receipt.tableLabel(), receipt.taxesAmount), std::tuple(true, "1", 5.64));
    EXPECT_EQ(receipt.zatcaQrData, result.signedQr().value());
    EXPECT_EQ(result.bookedOther, std::nullopt);
    EXPECT_EQ(state().billTableId, std::nullopt);
    EXPECT_EQ(coupons().codeFor(first), std::nullopt);
    // The free follows the payment on its own, so the table may still show as taken when payCash
    // returns.
    ASSERT_EVENTUALLY(!showsOccupied(first));
    EXPECT_FALSE(occupiedOnServer(first));
}

// Whatever becomes of the free that follows a payment, the table is not left taken: the free waits on the till, also
// across its end, and goes with the next reading of the floors until the server has it.
TEST_F(Tables, APaidTableIsFreedOnceTheServerTakesItsFree)
{
    // The first three faults leave open whether the server could take the free later, so it is
    // kept and sent again. The 422 is a refusal and ends it.
    for (const auto& [fault, refused] : {std::pair{Fault::error(503), false}, std::pair{Fault::garbage(502), false},
                                         std::pair{Fault::close(), false}, std::pair{Fault::error(422), true}}) {
        openBill();
        office.failOnce(putTable, fault);
        ASSERT_TRUE(payCash());
        ASSERT_EVENTUALLY(!tables().isLoading());
        ASSERT_TRUE(occupiedOnServer(first));

        // Restarting before the next reading shows that the waiting free was stored and not just
        // held in memory.
        restart();
        restoreSession();
        fetchFloors();
        EXPECT_TRUE(frees().isEmpty());
        EXPECT_EQ(occupiedOnServer(first), refused) << "a free that the server refused is not asked again";
        EXPECT_EQ(showsOccupied(first), refused);
        // The refused case leaves the table taken; this puts it back for whatever comes next.
        occupiedOnServer(first) = false;
    }
}

TEST_F(Tables, EachWayOfPayingSendsItsOwnKeys)
{
    // With no amounts given, cash and card both send the total of 9. The rrn set on the cash
    // payment is left out, and a coupon of blanks is not sent at all.
    const std::pair<tables::TablePayment, const char*> cases[]{
        {{.couponCode = " ", .paymentType = "cash", .rrn = "r", .total = 9}, R"({"type": "cash", "cashPaid": 9})"},
        {{.paymentType = "card", .total = 9}, R"({"type": "card", "networkPaid": 9})"},
        {{.paymentType = "cash-card", .rrn = "r", .transactionId = "t", .cashPaid = 4, .networkPaid = 5},
         R"({"type": "cash-card", "cashPaid": 4, "networkPaid": 5, "transactionId": "t", "rrn": "r"})"},
    };
    // The answer does not matter here, as only the request is looked at, so every payment is
    // simply refused.
    office.failAlways(payBill, quietRefusal());
    for (const auto& [payment, sent] : cases) {
        await(sl.get<tables::TablesDataSource>().payTableGroup("g", payment));
        EXPECT_EQ(office.lastRequest(payBill).json["paymentData"], Json::parse(sent));
        EXPECT_FALSE(office.lastRequest(payBill).json.contains("coupon"));
    }
}

TEST_F(Tables, ACouponShowsOnTheReceiptOfAllRounds)
{
    openBill(2);

    // Two rounds make 86.5, and 15 off leaves the 71.5 that is paid. The code is typed with Arabic
    // digits and is still accepted as the coupon for 15.
    const auto result = await(
        tables().payCurrentTable({.total = 86.5}, {.couponCode = "SAVE١٥", .paymentType = "card", .total = 71.5}));

    const OrderModel receipt = result.value().receiptOrder.value();
    EXPECT_EQ(std::tuple(receipt.items.size(), receipt.couponDiscount, receipt.networkPaid), std::tuple(2, 15, 71.5));
    EXPECT_EQ(result->bookedOther, std::nullopt);
}

TEST_F(Tables, APaymentWhoseAnswerWasLostCannotBeMadeAgain)
{
    openBill();
    // The payment is booked but its answer is lost. With the reading of the bill held as well, the
    // till cannot yet know that it was paid.
    office.failOnce(payBill, Fault::commitThenDrop());
    office.failOnce(readBill, Fault::hang());

    EXPECT_FALSE(payCash());
    // Were this second press let through, the guest might be charged again for a bill already
    // settled.
    EXPECT_FALSE(payCash());
    EXPECT_EQ(state().actionError, "tableBillUpdating");

    ASSERT_EVENTUALLY(office.heldCount() == 1);
    office.release();
    // Once the reading lands, the table has no open bill, which settles the doubt.
    ASSERT_EVENTUALLY(tables().payRefusal({.total = kebab}) == "tableNoOpenBill");
    EXPECT_EQ(office.count(payBill), 1);
}

TEST_F(Tables, AfterAnAnswerThatProvesNothingPaymentWaitsForAFreshRead)
{
    openBill();
    // None of these tells whether the payment was booked: server errors, an unreadable body, even
    // a success whose invoice is a text and not an object.
    for (const Fault& fault : {Fault::error(500), Fault::garbage(504), Fault::garbage(200),
                               Fault::answer(200, {{"success", true}, {"invoice", "INV-7"}})}) {
        office.failOnce(payBill, fault);
        office.failOnce(readBill, Fault::hang());
        EXPECT_FALSE(payCash());
        ASSERT_EQ(tables().payRefusal({.total = kebab}), "tableBillUpdating");

        ASSERT_EVENTUALLY(office.heldCount() == 1);
        office.release();
        ASSERT_EVENTUALLY(!tables().payRefusal({.total = kebab}));
    }

    // A 422 says clearly that nothing was booked, so the bill can be paid again without a new
    // reading.
    office.failOnce(payBill, Fault::error(422));
    EXPECT_FALSE(payCash());
    EXPECT_EQ(tables().payRefusal({.total = kebab}), std::nullopt);
}

TEST_F(Tables, APaymentThatIsNotBookedKeepsTheBillAndShowsNoOlderError)
{
    openBill();
    // Success with a payment session but no invoice means that the payment was begun and not
    // booked.
    office.failOnce(payBill, Fault::answer(200, {{"success", true}, {"groupPaymentSessionId", 7}}));
    office.failOnce(payBill, quietRefusal());

    EXPECT_FALSE(payCash());
    EXPECT_EQ(state().actionError, "tablePayNotBooked");

    // This refusal comes back as a result with success false, and the error of the attempt before
    // must be gone by then.
    EXPECT_FALSE(payCash().value().success);
    EXPECT_EQ(state().actionError, std::nullopt);
    EXPECT_TRUE(state().currentSession.has_value());
    EXPECT_EQ(office.count(putTable), 0);
}

TEST_F(Tables, RemovingTheLastOrderFreesTheTable)
{
    openBill(2);
    // The id is taken from the current bill on each call, so every call goes for an order that is
    // still there.
    const auto removeOne = [] {
        return await(tables().removeOrderFromCurrentTable(tables().bill()->orders.first().id));
    };

    // A refused cancel leaves the bill as it was, so the two calls after it still have two orders
    // to remove.
    office.failOnce(cancelOrder, quietRefusal());
    EXPECT_FALSE(removeOne());
    EXPECT_TRUE(removeOne());
    EXPECT_EQ(state().currentSession.value().orders.size(), 1);
    EXPECT_TRUE(removeOne());

    ASSERT_EVENTUALLY(!showsOccupied(first));
    // Removing the first order sent no free; the one request belongs to the last order.
    EXPECT_EQ(office.count(putTable), 1);
}

TEST_F(Tables, CancellingAllFreesTheTableOnlyWhenEveryOrderWent)
{
    openBill(3);
    coupons().remember(first, "SAVE15");
    const auto cancelAll = [] { return await(tables().cancelAllOrdersOnTable(ground, first)); };

    // The orders have to be read before they can be cancelled. When that fails the call throws,
    // and the busy mark must be cleared all the same.
    office.failOnce(readBill, Fault::error(500));
    EXPECT_THROW(cancelAll(), ApiException);
    EXPECT_FALSE(state().isActing);

    // One of three cancels fails, so the bill is still open and its coupon stays remembered.
    office.failOnce(cancelOrder, Fault::error(500));
    EXPECT_EQ(cancelAll(), (tables::CancelledOrders{.failed = 1, .success = 2}));
    EXPECT_TRUE(coupons().codeFor(first).has_value());

    // Only the order that failed before is left, and with it go the coupon and the table's
    // occupancy.
    EXPECT_EQ(cancelAll(), CancelledOrders{.success = 1});
    EXPECT_EQ(coupons().codeFor(first), std::nullopt);
    ASSERT_EVENTUALLY(!showsOccupied(first));
    // The attempt that left an order behind sent no free, so there is a single one in all.
    EXPECT_EQ(office.count(putTable), 1);
}

} // namespace
} // namespace vantrel::tables
