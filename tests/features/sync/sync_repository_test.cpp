/*
 * Runs the queue of offline sales and confirmations against a simulated back office and a fake
 * clock. enqueue adds rows, runQueue sends them, and the result is checked from both ends: rows()
 * gives what the till still holds, booked() what the server took. Faults are used up in the order
 * of the requests, so the order of enqueue and failOnce calls decides which sale meets which
 * answer. The tests that stop the till share expected_, which grows with each round, and let
 * expectRecovery compare it with the server's orders.
 */
#include "core/database/database_helper.h"
#include "core/network/api_client.h"
#include "features/sync/presentation/sync_bloc.h"
#include "support/till_fixture.h"

#include <QCoreApplication>

namespace vantrel::sync {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

const QString makeOrder = "POST /dashboard/cashier/make-order";
const QString confirmOrder = "POST /dashboard/cashier/orders/*/confirm";

class OfflineQueue : public TillFixture {
protected:
    void SetUp() override
    {
        start();
        authorize();
    }

    // Needed again after each start: the timer sends nothing without a token.
    void authorize() { sl.get<ApiClient>().authToken = office.tokenFor(); }
    static SyncRepository& queue() { return sl.get<SyncRepository>(); }
    static DatabaseHelper& db() { return sl.get<DatabaseHelper>(); }

    /// The sale's notes carry its id, so the server's orders tell which sales were booked.
    static void enqueue(const QString& id, bool withKey = true, Json body = sample::cashSale(), double total = 14)
    {
        body["notes"] = id;
        // An empty key queues the sale without one, so the server cannot recognise a second
        // sending.
        await(queue().enqueuePendingOrder({withKey ? "key-" + id : QString{}, id, body, 1000, total}));
    }

    /// Waits for the run under way, sitting out its pauses.
    void finish(Task<> run)
    {
        while (!run.isReady()) {
            // The clock is moved only when a timer is due within 500 ms. That passes the pauses
            // between requests without cutting off a request that is waiting for its much later
            // timeout.
            waitUntil([&] { return run.isReady() || clock.hasTimerIn(500ms); });
            if (!run.isReady())
                clock.advance(500ms);
        }
        // Hands on what the run threw; the test with failing writes catches it.
        await(std::move(run));
    }

    void runQueue() { finish(queue().syncPendingOrders()); }

    /// "id status/retries" of each row, oldest first.
    static QStringList rows()
    {
        QStringList texts;
        // pendingOrders() lists the newest row first, so prepending turns the order round.
        for (const PendingOrderInfo& row : queue().pendingOrders())
            texts.prepend(QString{"%1 %2/%3"}.arg(row.localId, row.status).arg(row.retryCount));
        return texts;
    }

    QStringList booked()
    {
        QStringList ids;
        for (const Json& order : office.state().orders)
            ids.append(json::valueOr<QString>(order, "notes"));
        return ids;
    }

    void enqueueThreeFor(int round)
    {
        for (const char* name : {"a", "b", "c"}) {
            // The round is part of the id, as in "a0" and "a1", because the server keeps the
            // orders of earlier rounds and ids must not repeat.
            expected_.append(name + QString::number(round));
            enqueue(expected_.last());
        }
    }

    /// Starts the till again, lets it send what is left, and checks that the server holds each sale exactly once.
    void expectRecovery()
    {
        start();
        // The till settles before it gets a token, so its start is over when the remaining rows
        // are sent.
        settle();
        authorize();
        runQueue();
        EXPECT_THAT(rows(), IsEmpty());
        // Order is left open, since a sale may go out late after a kill, but a sale booked twice
        // or not at all fails the match.
        EXPECT_THAT(booked(), testing::UnorderedElementsAreArray(expected_));
    }

private:
    QStringList expected_;
};

TEST_F(OfflineQueue, EachAnswerLeavesItsRowInTheRightState)
{
    int drawerReloads = 0;
    queue().setDrawerReload([&] {
        ++drawerReloads;
        return asTask(nextTurn());
    });
    for (const char* id : {"a", "b", "c", "d"})
        enqueue(id);
    // In the order of sending: a is booked, b refused, c left without an answer and d turned away
    // by a busy server.
    for (const Fault& fault : {Fault::pass(), Fault::error(422, "نفدت الكمية"), Fault::hang(), Fault::error(503)})
        office.failOnce(makeOrder, fault);

    auto run = queue().syncPendingOrders();
    ASSERT_EVENTUALLY(clock.hasTimerIn(500ms));
    clock.advance(500ms);
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    // Asking again during a run returns without starting another; the four requests counted below
    // confirm it.
    await(queue().syncPendingOrders());
    EXPECT_TRUE(sl.get<SyncBloc>().state().isSyncing);
    // Ends the wait for c. The server may have booked it by then, so it becomes "needs_review"
    // instead of a plain failure.
    clock.advance(ApiClient::writeTimeout);
    finish(std::move(run));

    EXPECT_THAT(rows(), ElementsAre("b failed/5", "c needs_review/1", "d failed/1"));
    EXPECT_EQ(queue().pendingOrders().last().errorMessage, "نفدت الكمية");
    const auto requests = office.requests(makeOrder);
    ASSERT_EQ(requests.size(), 4);
    for (const auto& request : requests) {
        EXPECT_FALSE(request.body.contains("_sync"));
        EXPECT_EQ(request.header("Idempotency-Key"), "key-" + json::required<QString>(request.json, "notes"));
    }
    EXPECT_EQ(drawerReloads, 1);
    // b and c are stuck while d still has retries, which makes 3 unsynced and 2 stuck. Failed rows
    // do not count as pending.
    EXPECT_EQ(std::tuple(queue().pendingCount(), queue().unsyncedCount(), queue().stuckCount()), std::tuple(0, 3, 2));

    const SyncState before = sl.get<SyncBloc>().state();
    EXPECT_EQ(before.lastSyncTime, now());
    EXPECT_TRUE(before.needsAttention() && before.hasRetryable() && !before.isSyncing);
    // No token is set after this restart, so nothing is sent and the state has to be rebuilt from
    // what was stored.
    restart();
    settle();
    EXPECT_EQ(sl.get<SyncBloc>().state(), before);
}

TEST_F(OfflineQueue, OnlyTheBackOfficesOwnRefusalEndsTheRetries)
{
    // Retries end on a readable refusal: success false, or a 4xx other than 408 and 429. An
    // unreadable body costs one retry whatever its status. Two refusals carry the till's own
    // sentences for an unreadable answer and must still count as refusals.
    const std::pair<Fault, QString> cases[]{
        {Fault::answer(200, {{"success", false}}), "a failed/5"},
        {Fault::error(400), "a failed/5"},
        {Fault::error(408), "a failed/1"},
        {Fault::error(429), "a failed/1"},
        {Fault::garbage(403), "a failed/1"},
        {Fault::garbage(200), "a failed/1"},
        {Fault::raw(422, "<html>Unprocessable</html>"), "a failed/1"},
        {Fault::error(422, "خطأ في الخادم (422): استجابة غير متوقعة"), "a failed/5"},
        {Fault::answer(200, {{"success", false}, {"error", "فشل تحليل الاستجابة"}}), "a failed/5"},
        {Fault::close(), "a needs_review/1"},
    };
    for (const auto& [fault, row] : cases) {
        enqueue("a");
        office.failOnce(makeOrder, fault);
        runQueue();
        EXPECT_THAT(rows(), ElementsAre(row));
        // The id is used again by the next case, so a row left over has to go first.
        await(queue().deletePendingOrder("a"));
    }
}

TEST_F(OfflineQueue, ARefusedConnectionStopsTheRunAndCountsNoRetry)
{
    enqueue("a");
    enqueue("b");
    setOnline(false);

    runQueue();
    // a was tried and keeps its count of 0; b was not even tried, as the run ended with the first
    // refused connection.
    EXPECT_THAT(rows(), ElementsAre("a failed/0", "b pending/0"));
    EXPECT_EQ(queue().lastSyncTime(), std::nullopt);

    // Being online again starts a run by itself; the test does not call one.
    setOnline(true);
    ASSERT_EVENTUALLY(rows().isEmpty());
    EXPECT_THAT(booked(), ElementsAre("a", "b"));
}

TEST_F(OfflineQueue, TheTimerRetriesFiveTimesAndOnlyWhileSignedIn)
{
    enqueue("a");
    sl.get<ApiClient>().clearToken();
    clock.advance(30s);
    EXPECT_THAT(rows(), ElementsAre("a pending/0"));

    authorize();
    office.failAlways(makeOrder, Fault::error(503));
    for (int retries = 1; retries <= 5; ++retries) {
        clock.advance(30s);
        // Moving the clock only starts the attempt. Its answer needs turns of the event loop, so
        // each retry is awaited before the next 30 seconds.
        ASSERT_EVENTUALLY(queue().pendingOrders().first().retryCount == retries);
    }
    office.clearFaults();
    runQueue();
    // The server would accept the sale by now, so a count still at 5 shows that the run passed
    // over the row.
    EXPECT_EQ(office.count(makeOrder), 5);

    // A retry by hand starts the count afresh and sends the sale without waiting for the timer.
    await(queue().retryOrder("a"));
    ASSERT_EVENTUALLY(rows().isEmpty());
    EXPECT_THAT(booked(), ElementsAre("a"));
}

TEST_F(OfflineQueue, ASaleWhoseAnswerWasLostWaitsForAPersonAndIsStillBookedOnce)
{
    enqueue("a");
    office.failOnce(makeOrder, Fault::commitThenDrop());
    runQueue();
    // The first run leaves the row in "needs_review", and this one must not send it: the count
    // stays at 1.
    runQueue();
    EXPECT_EQ(office.count(makeOrder), 1);

    // Goes out under the same key, by which the server finds the order it has already booked.
    await(queue().retryOrder("a"));
    ASSERT_EVENTUALLY(rows().isEmpty());
    EXPECT_THAT(booked(), ElementsAre("a"));
}

// The cart was sent online, its answer was lost, and it was changed and queued under the same key: the server answers
// with the order it booked first, and the dishes added since are on no bill.
TEST_F(OfflineQueue, ASaleBookedOtherwiseUnderItsKeyWaitsForAPersonWithBothTotals)
{
    Json first = sample::cashSale(sample::hummus, 1);
    // Only the first version carries the note, so booked() tells at the end which version the
    // server holds.
    first["notes"] = "a";
    await(queue().enqueuePendingOrder({"key-a", "first", first, 1000, 14}));
    runQueue();
    ASSERT_THAT(rows(), IsEmpty());
    const Json& earlier = office.state().orders.back();
    const double bookedTotal = earlier.at("total").get<double>();
    const auto number = QString::number(earlier.at("orderId").get<int>());

    const Json changed = sample::cashSale(sample::hummus, 3);
    // The total queued is three times the one the server will answer with, and this difference is
    // what keeps the row from being taken as done.
    await(queue().enqueuePendingOrder({"key-a", "a", changed, 1001, bookedTotal * 3}));
    EXPECT_EQ(queue().pendingOrders().first().bookedOrderNumber, std::nullopt);
    runQueue();

    EXPECT_THAT(rows(), ElementsAre("a needs_review/0"));
    const PendingOrderInfo row = queue().pendingOrders().first();
    EXPECT_EQ(std::tuple(row.bookedOrderNumber, row.bookedTotal), std::tuple(number, bookedTotal));
    // Not offered as retryable, though retryOrder can still send it on request.
    EXPECT_FALSE(row.isRetryable());
    EXPECT_EQ(queue().stuckCount(), 1);
    EXPECT_EQ(std::tuple(queue().pendingCount(), queue().unsyncedCount()), std::tuple(0, 1));

    // Retried by hand it goes under its own key again, and the server still holds the first version only.
    await(queue().retryOrder("a"));
    ASSERT_EVENTUALLY(!queue().isSyncing() && rows() == QStringList{"a needs_review/0"});
    const auto requests = office.requests(makeOrder);
    // The row looks the same before and after the retry; only the third request proves that it was
    // sent again.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.back().header("Idempotency-Key"), "key-a");
    EXPECT_FALSE(requests.back().body.contains("_sync"));
    EXPECT_THAT(booked(), ElementsAre("a"));
}

// An answer that does not say for how much the order was booked tells nothing against the sale.
TEST_F(OfflineQueue, AnAnswerWithoutATotalIsTakenAsTheSaleQueued)
{
    // One answer has no total and the other has text in its place. Neither can be compared, so the
    // sale counts as booked.
    for (const Json& order : {Json{{"_id", "x"}, {"orderId", 18}}, Json{{"_id", "x"}, {"total", "many"}}}) {
        enqueue("a");
        office.failOnce(makeOrder, Fault::answer(200, {{"success", true}, {"order", order}}));
        runQueue();
        EXPECT_THAT(rows(), IsEmpty()) << order.dump();
    }
}

TEST_F(OfflineQueue, AnUnreadableRowIsSetAsideAndTheSalesBehindItGoOut)
{
    // One text is cut-off JSON, the other valid JSON but no object. Each serves as id and data
    // alike, so the query at the end can tell that the data was kept unchanged.
    for (const char* text : {"{\"items\": [", "[]"})
        await(db().insert("pending_orders", {{"local_id", text}, {"order_data", text}, {"status", "pending"}}));
    enqueue("a");

    runQueue();

    EXPECT_THAT(booked(), ElementsAre("a"));
    EXPECT_THAT(rows(), ElementsAre("{\"items\": [ failed/5", "[] failed/5"));
    EXPECT_EQ(await(db().query("SELECT 1 FROM pending_orders WHERE order_data = local_id")).size(), 2);
}

TEST_F(OfflineQueue, ListsWhatARowHoldsAndSendsItWithoutAnEmptyCustomerOrKey)
{
    Json body = sample::cashSale(sample::hummus, 3);
    // The blank phone is enough to leave the whole customer out of the request, the name included.
    body["customer"] = {{"name", "Sara"}, {"phone", "  "}};
    enqueue("a", false, body, 42);
    // The id is unique in the table: a second sale under it is refused and the first row stays as
    // it was.
    EXPECT_THROW(enqueue("a"), DatabaseException);
    // The items are counted by quantity, so one dish ordered three times gives 3. Fields not named
    // here must have their defaults.
    EXPECT_THAT(queue().pendingOrders(),
                ElementsAre(PendingOrderInfo{
                    .localId = "a", .createdAt = nowSeconds(), .receiptNo = 1000, .total = 42, .itemCount = 3}));

    runQueue();

    EXPECT_FALSE(office.lastRequest(makeOrder).json.contains("customer"));
    // Null rather than empty: the header is left out altogether.
    EXPECT_TRUE(office.lastRequest(makeOrder).header("Idempotency-Key").isNull());
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(OfflineQueue, AConfirmationIsDoneWhenTheServerSaysItAlreadyHasIt)
{
    // The server's words count in upper or lower case, and under status 200 with success false
    // too, but not in an HTML body or with a 500. A dropped connection leaves "failed" here, where
    // a sale would become "needs_review".
    const std::pair<Fault, QStringList> cases[]{
        {Fault::answer(200, {{"success", true}}), {}},
        {Fault::error(409, "Order ALREADY confirmed"), {}},
        {Fault::error(409, "الطلب مدفوع بالفعل"), {}},
        {Fault::error(409, "Order isn't already paid"), {"c failed/5"}},
        {Fault::error(409, "لم يتم تأكيد الطلب"), {"c failed/5"}},
        {Fault::answer(200, {{"success", false}}), {"c failed/5"}},
        {Fault::answer(200, {{"success", false}, {"error", "Already paid"}}), {}},
        {Fault::raw(409, "<p>Order already confirmed</p>"), {"c failed/1"}},
        {Fault::error(500, "already paid"), {"c failed/1"}},
        {Fault::close(), {"c failed/1"}},
    };
    for (const auto& [fault, left] : cases) {
        await(queue().enqueuePendingConfirmation({"c", "order/1", "#101", "tx-9"}));
        EXPECT_EQ(queue().pendingOrders().first().syncOrderRef, "#101");
        office.failOnce(confirmOrder, fault);
        runQueue();
        EXPECT_EQ(rows(), left);
        await(queue().deletePendingOrder("c"));
    }
    // The slash in the order's id has to be encoded, or it would split the path and address
    // another route.
    EXPECT_EQ(office.lastRequest(confirmOrder).path, "/dashboard/cashier/orders/order%2F1/confirm");
    EXPECT_EQ(office.lastRequest(confirmOrder).body, R"({"transactionId":"tx-9"})");
}

TEST_F(OfflineQueue, ARunSendsNeitherASaleDeletedNorOneQueuedMeanwhile)
{
    enqueue("a");
    enqueue("b");
    office.failOnce(makeOrder, Fault::hang());
    auto run = queue().syncPendingOrders();
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // The run is held at a while b is deleted and c added. It must therefore look at each row
    // again before sending it, yet take in no row that came after its start.
    await(queue().deletePendingOrder("b"));
    enqueue("c");
    office.release();
    finish(std::move(run));

    EXPECT_THAT(booked(), ElementsAre("a"));
    EXPECT_THAT(rows(), ElementsAre("c pending/0"));
}

TEST_F(OfflineQueue, ARowRetriedDuringARunCountsItsRetriesAfreshAndIsSentAgain)
{
    for (const char* id : {"a", "b", "c"})
        enqueue(id);
    // b and c each have one retry left.
    await(db().execute("UPDATE pending_orders SET status = 'failed', retry_count = 4 WHERE local_id <> 'a'"));
    // The first three answers go to a, b and c. The fourth holds the second sending of b, in the
    // run that follows.
    for (const Fault& fault : {Fault::hang(), Fault::error(503), Fault::pass(), Fault::hang()})
        office.failOnce(makeOrder, fault);
    auto run = queue().syncPendingOrders();
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    // Retried while a is on its way: b before its turn, and a itself.
    await(queue().retryOrder("b"));
    await(queue().retryOrder("a"));
    office.release();
    finish(std::move(run));

    // Another run follows at once, rather than at the timer's next retry.
    ASSERT_EVENTUALLY(office.heldCount() == 1);
    EXPECT_THAT(booked(), ElementsAre("a", "c"));
    // b stood at 4 retries. Had the retry by hand not set it back to 0, the 503 would have made it
    // 5 and no further run would send it.
    EXPECT_THAT(rows(), ElementsAre("b failed/1"));
    office.release();
    ASSERT_EVENTUALLY(rows().isEmpty());
    EXPECT_THAT(booked(), ElementsAre("a", "c", "b"));
}

TEST_F(OfflineQueue, KilledAfterAnyTurnOfAReplayEachSaleIsBookedOnce)
{
    bool ranToItsEnd = false;
    // Round n stops the till after n turns of the event loop. The loop ends once a run finishes
    // before its kill, so each earlier turn has been tried; HasFailure keeps a broken round from
    // repeating without end.
    for (int turns = 0; !ranToItsEnd && !HasFailure(); ++turns) {
        SCOPED_TRACE(turns);
        enqueueThreeFor(turns);
        const auto run = queue().syncPendingOrders();
        for (int turn = 0; turn < turns && !run.isReady(); ++turn)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Read before stop(), so that it tells how far the run came by itself.
        ranToItsEnd = run.isReady();
        stop();
        expectRecovery();
    }
}

TEST_F(OfflineQueue, KilledWhileAnyRequestIsOnItsWayEachSaleIsBookedOnce)
{
    enum Fate { Lost, BookedAfterTheKill, BookedUnanswered };
    int round = 0;
    for (int sale = 0; sale < 3; ++sale) {
        // The request is lost on its way, booked once the till is dead, or booked before the kill
        // with its answer held back.
        for (const Fate fate : {Lost, BookedAfterTheKill, BookedUnanswered}) {
            SCOPED_TRACE(round);
            enqueueThreeFor(round++);
            // Lets the sales before the chosen one pass: with sale at 2, two are booked and the
            // third request is held.
            for (int earlier = 0; earlier < sale; ++earlier)
                office.failOnce(makeOrder, Fault::pass());
            office.failOnce(makeOrder, fate == BookedUnanswered ? Fault::commitThenHang() : Fault::hang());
            // Not awaited, as the run cannot end while its request is held.
            spawn(queue().syncPendingOrders());
            ASSERT_EVENTUALLY(office.heldCount() == 1);
            stop();
            if (fate == Lost)
                office.dropHeld();
            else
                office.release();
            expectRecovery();
        }
    }
}

TEST_F(OfflineQueue, KilledBeforeAnyWriteReachesTheDiskEachSaleIsBookedOnce)
{
    bool ranToItsEnd = false;
    int writes = 0;
    // Each round allows one write more than the last, until a run gets through with its budget.
    for (; !ranToItsEnd && !HasFailure(); ++writes) {
        SCOPED_TRACE(writes);
        enqueueThreeFor(writes);
        // Temporary objects end with the connection, so the restarted till has a sound disk.
        await(db().execute(QString{"CREATE TEMP TABLE budget AS SELECT %1 AS writes"}.arg(writes)));
        for (const QString write : {"UPDATE ON pending_orders", "DELETE ON pending_orders", "INSERT ON sync_meta"}) {
            // Each write takes one from the budget, and the first that finds it at 0 aborts. With
            // a budget of 2, two writes pass and the third throws.
            await(db().execute(QString{"CREATE TEMP TRIGGER \"%1\" BEFORE %1 BEGIN "
                                       "SELECT RAISE(ABORT, 'power cut') FROM budget WHERE writes = 0; "
                                       "UPDATE budget SET writes = writes - 1; END"}
                                   .arg(write)));
        }
        try {
            runQueue();
            ranToItsEnd = true;
        } catch (const DatabaseException&) {
            // A failed write must also end the run's own mark, as a queue that seems busy starts
            // no further run.
            EXPECT_FALSE(queue().isSyncing());
        }
        stop();
        expectRecovery();
    }
    // Shows that the triggers took effect: had they never fired, the first round would have
    // finished and left 1 here.
    EXPECT_GT(writes, 7);
}

TEST_F(OfflineQueue, KilledDuringASaleWithoutAKeyItIsNotSentAgainUnasked)
{
    // Without a key a second sending would be booked as a new sale, so this row may not follow the
    // others, which go out again after a kill.
    enqueue("a", false);
    office.failOnce(makeOrder, Fault::commitThenHang());
    spawn(queue().syncPendingOrders());
    ASSERT_EVENTUALLY(office.heldCount() == 1);

    restart();
    authorize();
    runQueue();

    EXPECT_THAT(booked(), ElementsAre("a"));
    // The restarted till finds the row caught in mid-sending and leaves it to a person, without
    // counting a retry.
    EXPECT_THAT(rows(), ElementsAre("a needs_review/0"));
}

} // namespace
} // namespace vantrel::sync
