/*
 * Sends events to the drawer bloc and checks the state each requester gets back, with replies that
 * are held, lost or refused. A movement whose outcome is unknown is remembered by direction and
 * amount until the same one is saved or another drawer is opened. Ledger pages are joined in the
 * same state and emptied at sign-out.
 */
#include "features/cash_drawer/drawer_fixture.h"

namespace vantrel::cash_drawer {
namespace {

// Starts each test with an open drawer holding 500, the sum behind the balances below.
class DrawerBloc : public DrawerFixture {
protected:
    void SetUp() override
    {
        DrawerFixture::SetUp();
        startWithDrawer();
    }

    // Goes straight to the server, so the bloc learns of these deposits with its next ledger read.
    void depositOnServer(int times)
    {
        const QString path = "/dashboard/cashier/cash-drawer/" + drawerId + "/transactions";
        for (int i = 0; i < times; ++i)
            office.call(sample::cashier, "POST", path, {{"type", "deposit"}, {"amount", 1}});
    }

    static CashDrawerState ask(CashDrawerEvent event) { return await(bloc().request(std::move(event))); }
};

TEST_F(DrawerBloc, EachRequesterGetsItsOwnAnswer)
{
    office.failOnce(route::write, Fault::hang(), 2);
    auto dismissed = bloc().request(CashDrawerMovementAdded{.amount = 50});
    waitForHeld(1);
    // 9000 is more than the drawer holds even after the deposit of 50, so the server refuses it.
    auto tooMuch = bloc().request(CashDrawerMovementAdded{.amount = 9000, .isDeposit = false});
    waitForHeld(2);

    office.releaseAt(0);
    EXPECT_TRUE(await(std::move(dismissed)).lastActionOk);
    // The first answer must not complete the second request, which is still held by the server.
    EXPECT_FALSE(tooMuch.isReady());

    office.release();
    const auto answer = await(std::move(tooMuch));
    EXPECT_FALSE(answer.lastActionOk || answer.lastActionUnknown);
    EXPECT_TRUE(answer.error);
    EXPECT_EQ(answer.actionSeq, 2);
}

TEST_F(DrawerBloc, AMovementWithoutAVerdictIsRememberedUntilTheSameOneIsSaved)
{
    // The server saves the deposit and then answers 504, so the app cannot tell whether it went
    // through.
    office.failOnce(route::write, Fault::error(504).afterCommit());
    const auto answer = ask(CashDrawerMovementAdded{.amount = 50});
    EXPECT_TRUE(answer.lastActionUnknown && !answer.lastActionOk);
    EXPECT_TRUE(answer.awaitsLedgerCheck(true, 50));
    EXPECT_FALSE(answer.awaitsLedgerCheck(false, 50) || answer.awaitsLedgerCheck(true, 40));
    // The bloc finds out by reading again: the opening entry and one deposit, 500 + 50 = 550. The
    // write count of 1 proves that the deposit was not repeated.
    ASSERT_EVENTUALLY(bloc().state().ledger.items.size() == 2 && bloc().state().drawer->balance == 550);
    EXPECT_EQ(office.count(route::write), 1);

    office.failOnce(route::write, Fault::error(500));
    EXPECT_TRUE(ask(CashDrawerMovementAdded{.amount = 50}).awaitsLedgerCheck(true, 50));
    // This request succeeds, which settles the remembered movement of the same direction and
    // amount.
    EXPECT_FALSE(ask(CashDrawerMovementAdded{.amount = 50}).awaitsLedgerCheck(true, 50));
}

TEST_F(DrawerBloc, AnotherDrawerDropsTheUnconfirmedMovements)
{
    office.failOnce(route::write, Fault::close());
    ask(CashDrawerMovementAdded{.amount = 50});
    // Closing keeps the reminder, because it still concerns this drawer; opening the next one
    // drops it.
    EXPECT_TRUE(ask(CashDrawerCloseRequested{500}).awaitsLedgerCheck(true, 50));
    EXPECT_FALSE(ask(CashDrawerOpenRequested{100}).awaitsLedgerCheck(true, 50));
}

TEST_F(DrawerBloc, LedgerPagesJoinWithoutRepeatsAndSurviveAFailedRead)
{
    // 24 deposits and the opening entry make 25, of which the first page holds 20.
    depositOnServer(24);
    EXPECT_THAT(ask(CashDrawerLedgerRequested{}).ledger.items, SizeIs(20));
    EXPECT_EQ(office.lastRequest(route::ledger).param("startTime"), "10/03/2026 12:00");

    // Three new deposits push three known entries onto page 2, which now has 8 of the 28. Joined
    // without repeats that gives 20 + 8 - 3 = 25, and the newest three are not shown yet.
    depositOnServer(3);
    auto state = ask(CashDrawerLedgerRequested{2});
    EXPECT_THAT(state.ledger.items, SizeIs(25));
    EXPECT_TRUE(state.ledger.items.last().isOpening());
    EXPECT_EQ(state.ledger.page, 2);

    // A failed read keeps the joined entries and marks them stale. The next good read of the first
    // page replaces them, which brings the list back to 20.
    office.failOnce(route::ledger, Fault::error(500));
    state = ask(CashDrawerLedgerRequested{});
    EXPECT_TRUE(state.ledgerStale && !state.ledgerLoading);
    EXPECT_THAT(state.ledger.items, SizeIs(25));

    state = ask(CashDrawerLedgerRequested{});
    EXPECT_FALSE(state.ledgerStale);
    EXPECT_THAT(state.ledger.items, SizeIs(20));
}

TEST_F(DrawerBloc, SignOutEmptiesTheLedgerAndDropsAPageOnItsWay)
{
    ASSERT_THAT(ask(CashDrawerLedgerRequested{}).ledger.items, SizeIs(1));
    // The server prepares the page before holding the reply, so it carries entries from before the
    // sign-out.
    office.failOnce(route::ledger, Fault::commitThenHang());
    auto late = bloc().request(CashDrawerLedgerRequested{});
    waitForHeld();

    signOut();
    EXPECT_THAT(bloc().state().ledger.items, IsEmpty());
    office.release();
    await(std::move(late));
    EXPECT_THAT(bloc().state().ledger.items, IsEmpty());
    EXPECT_FALSE(bloc().state().ledgerLoading);
}

} // namespace
} // namespace vantrel::cash_drawer
