/*
 * Drives the drawer's write operations against a simulated back office: opening, booking
 * movements, attaching orders and closing. A test scripts a fault for a route before it makes the
 * call, then compares the outcome with the request that the office received and with the active
 * drawer. The central concern is a write whose answer is lost, because the office may have booked
 * it all the same. Steps that depend on a request being under way first wait until the office
 * holds it.
 */
#include "core/network/api_client.h"
#include "features/cash_drawer/drawer_fixture.h"

#include <QScopeGuard>

#include <ctime>

namespace vantrel::cash_drawer {
namespace {

using DrawerWrites = DrawerFixture;
using Outcome = DrawerWriteOutcome;

TEST_F(DrawerWrites, OpeningSendsTheFloatAndTheBranch)
{
    startWork();
    const auto answer = await(bloc().request(CashDrawerOpenRequested{500, sample::mainBranch}));

    // The raw text is compared, which also fixes the order of the keys and the number format: 500
    // goes out as 500.0.
    EXPECT_EQ(office.lastRequest(route::open).body, R"({"initialBalance":500.0,"branchId":"branch-olaya"})");
    EXPECT_TRUE(answer.lastActionOk && answer.hasOpenDrawer() && !answer.isLoading);
}

TEST_F(DrawerWrites, AlreadyOpenedAdoptsTheUsersOwnDrawer)
{
    startWork();
    // The owner's drawer is opened first as a decoy; adoption has to pick by user and not take the
    // first open drawer.
    office.openDrawer(sample::owner, 900);
    const QString own = QString::fromStdString(office.openDrawer(sample::cashier, 200));

    EXPECT_TRUE(await(drawers().openDrawer(sample::mainBranch, 500)));
    EXPECT_EQ(drawers().activeDrawer()->id, own);

    // Also when only the day's list knows it.
    office.failAlways(route::read, Fault::error(500));
    EXPECT_TRUE(await(drawers().openDrawer(sample::mainBranch, 500)));
    EXPECT_EQ(drawers().activeDrawer()->id, own);

    // The fault on the read route is still in force, so neither lookup can find the drawer.
    // Opening then fails with a message instead of reporting a drawer that it cannot show.
    office.failAlways(route::list, Fault::error(500));
    EXPECT_FALSE(await(drawers().openDrawer(sample::mainBranch, 500)));
    EXPECT_TRUE(drawers().lastError()->startsWith("لديك عهدة مفتوحة لم نتمكّن"));
}

TEST_F(DrawerWrites, AdoptionLooksAtYesterdayAlsoWhenThatDayWasAnHourShort)
{
    // A null result means that the variable was unset, which differs from empty; the guard uses
    // this to restore the exact former state even if the test ends early.
    const QByteArray zone = qgetenv("TZ");
    const auto restoreZone = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // Summer time starts on the last Sunday of March, the 29th in 2026, so that day has 23 hours.
    // Going back 24 hours from 00:30 on the 30th lands at 23:30 on the 28th and misses the drawer;
    // yesterday has to be found by calendar date.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library rereads TZ only when told to.
    tzset();
    clock.setNow({QDate{2026, 3, 29}, QTime{22, 0}});
    startWork();
    office.openDrawer();
    clock.setNow({QDate{2026, 3, 30}, QTime{0, 30}});
    // With the read failing, the drawer can only be found through the lists by day.
    office.failAlways(route::read, Fault::error(500));

    EXPECT_TRUE(await(drawers().openDrawer(sample::mainBranch, 500)));
    EXPECT_EQ(office.lastRequest(route::list).param("date"), "2026-03-29");
}

TEST_F(DrawerWrites, ADrawerOpenedJustBeforeSignOutIsNotHandedToTheNextUser)
{
    startWork();
    // The office books the drawer but holds back its answer, so the answer arrives in the next
    // user's session.
    office.failOnce(route::open, Fault::commitThenHang());
    auto opening = drawers().openDrawer(sample::mainBranch, 500);
    // The request must have reached the office before the sign-out; otherwise there would be no
    // late answer to test.
    waitForHeld();
    signOut();
    startWork(sample::blindCashier);

    office.release();
    await(std::move(opening));
    EXPECT_FALSE(drawers().activeDrawer());
}

TEST_F(DrawerWrites, AMovementIsBookedForTheSignedInUserAndReadBack)
{
    startWithDrawer();
    EXPECT_EQ(await(drawers().addManualMovement({.amount = 20, .isDeposit = false, .notes = "Ice"})), Outcome::saved);

    const std::string user = office.state().user(sample::cashier).id;
    // The call names no user, so the id in the body has to come from the session.
    EXPECT_EQ(office.lastRequest(route::write).body.toStdString(),
              R"({"type":"withdrawal","amount":20.0,"userId":")" + user + R"(","notes":"Ice"})");
    // The balance is 500 − 20 = 480, and it reaches the bloc's state some time after the write has
    // been answered.
    ASSERT_EVENTUALLY(bloc().state().drawer->balance == 480);
}

TEST_F(DrawerWrites, AFailedMovementIsSentOnceAndIsUnknownUnlessCertainlyRefused)
{
    startWithDrawer();
    // Only an answer that rules out a booking counts as refused, here 500, 503 and 422. Gateway
    // errors, an unreadable body, a 202 and a broken connection leave it open whether the money
    // was booked, so they give unknown.
    const std::pair<Fault, Outcome> cases[] = {
        {Fault::error(504), Outcome::unknown}, {Fault::error(502), Outcome::unknown},
        {Fault::garbage(), Outcome::unknown},  {Fault::error(202), Outcome::unknown},
        {Fault::close(), Outcome::unknown},    {Fault::commitThenDrop(), Outcome::unknown},
        {Fault::error(500), Outcome::refused}, {Fault::error(503), Outcome::refused},
        {Fault::error(422), Outcome::refused},
    };
    int sent = 0;
    for (const auto& [fault, outcome] : cases) {
        office.failOnce(route::write, fault);
        EXPECT_EQ(await(drawers().addManualMovement({.amount = 50})), outcome) << "case " << sent;
        // One more request for each case shows that the movement is not repeated automatically,
        // since a repeat could book the money twice.
        EXPECT_EQ(office.count(route::write), ++sent);
    }

    office.failOnce(route::write, Fault::hang());
    auto timedOut = drawers().addManualMovement({.amount = 50});
    waitForHeld();
    // The clock moves only once the office holds the request, so that the time-out strikes a write
    // already sent.
    clock.advance(ApiClient::writeTimeout);
    EXPECT_EQ(await(std::move(timedOut)), Outcome::unknown);

    // With no server to connect to, the movement cannot have been booked, so the outcome is
    // refused and not unknown.
    office.stop();
    EXPECT_EQ(await(drawers().addManualMovement({.amount = 50})), Outcome::refused);
}

TEST_F(DrawerWrites, OrdersThatAreAttachedAlreadyAreLeftOutOfASecondRequest)
{
    startWithDrawer();
    const QStringList numbers{sellWithoutDrawer(), sellWithoutDrawer(), sellWithoutDrawer()};
    const auto all = await(drawers().loadAvailableOrders()).items;
    ASSERT_THAT(all, SizeIs(3));

    // The refusal does not say which order is attached already. Since all three are still waiting,
    // none can be left out and the call fails.
    office.failOnce(route::write, Fault::error(422, "Already attached"));
    EXPECT_FALSE(await(drawers().attachOrders(all))) << "all of them are still waiting";
    EXPECT_EQ(drawers().lastError(), "هذا الطلب مرتبط بعهدة مسبقاً.");

    EXPECT_TRUE(await(drawers().attachOrderById(numbers[0], "cashier")));
    // Order 101 is attached by now, so the last request carries only 102 and 103.
    EXPECT_TRUE(await(drawers().attachOrders(all)));
    EXPECT_EQ(office.lastRequest(route::write).body,
              R"({"type":"orders","orders":[{"id":"102","type":"cashier"},{"id":"103","type":"cashier"}]})");
    // Three sales of 14 each on top of the opening 500 make 542.
    EXPECT_EQ(drawers().activeDrawer()->balance, 500 + 3 * 14);

    // Nothing is left to attach, and that counts as success for the list as well as for a single
    // order.
    EXPECT_TRUE(await(drawers().attachOrders(all)));
    EXPECT_TRUE(await(drawers().attachOrderById(numbers[0], "cashier")));
}

TEST_F(DrawerWrites, AttachingToAClosedDrawerFails)
{
    startWithDrawer();
    // The refusal comes in English with odd capitals and in Arabic. Neither may pass for an order
    // that is attached already, which would be reported as success.
    for (const char* refusal : {"The cash drawer is Already Closed.", "العهدة مغلقة مسبقاً."}) {
        office.failOnce(route::write, Fault::error(422, refusal));
        EXPECT_FALSE(await(drawers().attachOrderById(sellWithoutDrawer(), "cashier"))) << refusal;
        EXPECT_TRUE(drawers().lastError());
    }
}

TEST_F(DrawerWrites, AFailedCloseKeepsTheDrawerAndAlreadyClosedCountsAsClosed)
{
    startWithDrawer(504);
    // The office does close the drawer, but the answer is lost, so the second attempt meets a
    // drawer that is closed already.
    office.failOnce(route::close, Fault::commitThenDrop());
    auto answer = await(bloc().request(CashDrawerCloseRequested{500.5, "first"}));
    EXPECT_TRUE(answer.hasOpenDrawer() && answer.error && !answer.lastClosed);
    // Notes are stored only with a close that succeeded, so "first" leaves no trace.
    EXPECT_EQ(await(drawers().closeNotesFor(drawerId)), std::nullopt);

    answer = await(bloc().request(CashDrawerCloseRequested{500.5, "second"}));
    ASSERT_TRUE(answer.lastClosed && !answer.drawer && !answer.error);
    // The number stands at 2 after the failed attempt and the successful one.
    EXPECT_EQ(answer.closeSeq, 2);
    EXPECT_TRUE(answer.lastClosed->isClosed());
    // Counted 500.5 against a balance of 504 gives −3.5; a shortage is negative.
    EXPECT_EQ(answer.lastClosed->balanceDeficit, -3.5);
    EXPECT_EQ(await(drawers().closeNotesFor(drawerId)), "second");

    // Without a server only a stored snapshot could bring the drawer back, so an empty result
    // shows that it was removed.
    office.stop();
    await(drawers().loadActiveDrawer());
    EXPECT_FALSE(drawers().activeDrawer()) << "the snapshot went with it";
}

TEST_F(DrawerWrites, ClosingByIdForgetsOnlyTheActiveDrawer)
{
    startWithDrawer();
    // The drawer closed here is the owner's; the cashier's own stays active.
    EXPECT_TRUE(await(drawers().closeDrawerById(QString::fromStdString(office.openDrawer(sample::owner)), "", 500)));
    EXPECT_TRUE(drawers().hasActiveDrawer());

    EXPECT_TRUE(await(drawers().closeDrawerById(drawerId, "", 500)));
    office.stop();
    await(drawers().loadActiveDrawer());
    EXPECT_FALSE(drawers().activeDrawer());
}

} // namespace
} // namespace vantrel::cash_drawer
