/*
 * Reads the active drawer under slow, failing and overlapping replies and checks what the
 * repository offers in the meantime. A live answer replaces a stored snapshot, which steps in when
 * the server is away or too slow. Calls during a running read share one further read, and an
 * answer that a write or a sign-out has overtaken is dropped.
 */
#include "core/database/database_helper.h"
#include "features/cash_drawer/drawer_fixture.h"

namespace vantrel::cash_drawer {
namespace {

using DrawerReads = DrawerFixture;

// Waits at most four seconds for the server and accepts a live read up to 300 seconds old without
// asking again.
const DrawerLoad gateLoad{.branchId = sample::mainBranch, .budget = 4s, .trustLiveFor = 300s};

TEST_F(DrawerReads, NoDrawerIsNoFailureButAnotherRefusalIs)
{
    startWork();
    EXPECT_FALSE(drawers().activeDrawer());
    EXPECT_EQ(drawers().lastError(), std::nullopt);

    // A refusal about a missing branch must not pass for "no drawer", which is a normal state and
    // sets no error.
    office.failOnce(route::read, Fault::error(404, "No branch is assigned to you"));
    await(drawers().loadActiveDrawer());
    EXPECT_EQ(drawers().lastError(), "لم يتم تعيين فرع لحسابك. تواصل مع الإدارة.");
}

TEST_F(DrawerReads, ReloadsDuringAReadShareOneFollowUp)
{
    startWithDrawer();
    office.failOnce(route::read, Fault::commitThenHang());
    auto first = drawers().loadActiveDrawer();
    waitForHeld();
    // Changed after the held answer was prepared, so the first read still carries 500. The new
    // balance shows that a second read took place.
    serverDrawer().balance = 650;
    auto second = drawers().loadActiveDrawer();
    auto third = drawers().loadActiveDrawer();

    office.release();
    await(std::move(second));
    // Three calls led to two requests: the first read, and one follow-up shared by the second and
    // third call.
    EXPECT_TRUE(first.isReady() && third.isReady());
    EXPECT_EQ(drawers().activeDrawer()->balance, 650);
    EXPECT_EQ(office.count(route::read), 2);
}

TEST_F(DrawerReads, AReadFromBeforeAWriteIsDropped)
{
    startWithDrawer();
    office.failOnce(route::read, Fault::commitThenHang());
    auto stale = drawers().loadActiveDrawer();
    waitForHeld();
    // The held answer still shows the drawer as open. Accepting it after this close would bring
    // the closed drawer back.
    ASSERT_TRUE(await(drawers().closeActiveDrawer("", 500)));

    office.release();
    await(std::move(stale));
    EXPECT_FALSE(drawers().activeDrawer());
}

TEST_F(DrawerReads, TheSnapshotStandsInAfterARestartUntilTheServerIsBack)
{
    startWithDrawer();
    const QDateTime fetched = now();
    office.stop();
    restart();
    restoreSession();
    await(drawers().loadActiveDrawer({.branchId = sample::mainBranch}));

    EXPECT_TRUE(bloc().state().hasOpenDrawer() && bloc().state().isFromCache && bloc().state().error);
    EXPECT_EQ(bloc().state().cachedAt, fetched);
    const QString userId = sl.get<auth::AuthBloc>().state().user->id;
    // The snapshot allows payments for the same branch and the same user. Changing either one
    // refuses them, and so does an age of 13 hours.
    EXPECT_TRUE(drawers().canTakePayment(sample::mainBranch, userId));
    EXPECT_FALSE(drawers().canTakePayment(sample::secondBranch, userId));
    EXPECT_FALSE(drawers().canTakePayment(sample::mainBranch, "someone else"));
    clock.setNow(fetched.addSecs(13 * 3600));
    EXPECT_FALSE(drawers().canTakePayment(sample::mainBranch, userId));

    // The clock goes back first, so that the live read below takes place at the original time.
    clock.setNow(fetched);
    office.start();
    await(drawers().loadActiveDrawer());
    EXPECT_FALSE(bloc().state().isFromCache || bloc().state().error);
}

TEST_F(DrawerReads, ALiveReadIsTrustedForFiveMinutesOfTheSameDay)
{
    startWithDrawer();
    struct Case {
        QTime readAt;
        int secondsLater;
        bool trusted;
    };
    for (const Case& c :
         {Case{{12, 0}, 300, true}, {{12, 0}, 301, false}, {{12, 0}, -1, false}, {{23, 58}, 180, false}}) {
        const QDateTime readAt{QDate{2026, 3, 10}, c.readAt};
        clock.setNow(readAt);
        await(drawers().loadActiveDrawer());
        clock.setNow(readAt.addSecs(c.secondsLater));
        auto load = drawers().loadActiveDrawer(gateLoad);
        // Ready at once means that the earlier read was trusted and no reply had to be awaited.
        EXPECT_EQ(load.isReady(), c.trusted) << c.secondsLater;
        // Finished here so that the next case does not join a read that is still running.
        await(std::move(load));
    }
}

TEST_F(DrawerReads, ASlowReadGivesWayToTheSnapshotAndStillLands)
{
    startWithDrawer();
    serverDrawer().balance = 650;
    office.failOnce(route::read, Fault::hang());
    auto load = drawers().loadActiveDrawer({.budget = 4s});
    waitForHeld();

    // One millisecond short of the budget the call still waits. At exactly four seconds it returns
    // with the snapshot of 500 and an error.
    clock.advance(3999ms);
    EXPECT_FALSE(load.isReady());
    clock.advance(1ms);
    await(std::move(load));
    EXPECT_TRUE(drawers().isFromCache() && drawers().lastError());
    EXPECT_EQ(drawers().activeDrawer()->balance, 500);

    office.release();
    // The read was not cancelled: its late answer replaces the snapshot and brings the balance of
    // 650.
    ASSERT_EVENTUALLY(!drawers().isFromCache());
    EXPECT_EQ(drawers().activeDrawer()->balance, 650);
}

TEST_F(DrawerReads, SignOutDropsAPendingReadAndItsFollowUp)
{
    startWithDrawer();
    office.failOnce(route::read, Fault::commitThenHang());
    auto pending = drawers().loadActiveDrawer();
    auto followUp = drawers().loadActiveDrawer();
    waitForHeld();
    signOut();

    office.release();
    // The follow-up still completes for its caller, but the count of 1 shows that it was never
    // sent.
    await(std::move(followUp));
    EXPECT_FALSE(bloc().state().drawer);
    EXPECT_EQ(office.count(route::read), 1);
}

TEST_F(DrawerReads, FollowTheSelectedBranch)
{
    startWithDrawer(500, sample::owner);
    // This branch is already in use, so choosing it again causes no read. The second branch does,
    // and it has no drawer.
    await(sl.get<menu::BranchRepository>().selectBranch(sample::mainBranch));
    EXPECT_EQ(office.count(route::read), 0);

    await(sl.get<menu::BranchRepository>().selectBranch(sample::secondBranch));
    ASSERT_EVENTUALLY(!drawers().activeDrawer());
    EXPECT_EQ(office.lastRequest(route::read).param("branchId"), sample::secondBranch);
}

TEST_F(DrawerReads, BrokenTablesStopNeitherOpeningNorClosing)
{
    startWork();
    // Without these tables neither a snapshot nor the closing notes can be stored. Opening and
    // closing go through the server and must work regardless; just the notes come back empty.
    await(sl.get<DatabaseHelper>().execute("DROP TABLE cash_drawer_cache"));
    await(sl.get<DatabaseHelper>().execute("DROP TABLE cash_drawer_close_notes"));

    EXPECT_TRUE(await(drawers().openDrawer(sample::mainBranch, 100)));
    await(drawers().loadActiveDrawer(gateLoad));
    const auto closed = await(drawers().closeActiveDrawer("notes", 100));
    ASSERT_TRUE(closed);
    EXPECT_EQ(await(drawers().closeNotesFor(closed->id)), std::nullopt);
}

TEST_F(DrawerReads, AFailedListTellsWhyAndAnEmptyOneDoesNot)
{
    startWithDrawer();
    EXPECT_THAT(await(drawers().loadDrawers("2026-03-10")).items, SizeIs(1));
    EXPECT_EQ(office.lastRequest().target, "/dashboard/cashier/cash-drawer/list?locale=ar&date=2026-03-10");
    EXPECT_FALSE(await(drawers().loadAvailableOrders()).error);
    EXPECT_THAT(await(drawers().loadAvailableUsers()), SizeIs(office.state().users.size()));

    office.stop();
    EXPECT_THAT(await(drawers().loadAvailableUsers()), IsEmpty());
    // A failed list of users comes back empty and leaves the shared error unset, while the other
    // two lists carry an error of their own.
    EXPECT_FALSE(drawers().lastError());
    EXPECT_TRUE(await(drawers().loadDrawers("2026-03-10")).error);
    EXPECT_TRUE(await(drawers().loadAvailableOrders()).error);
}

} // namespace
} // namespace vantrel::cash_drawer
