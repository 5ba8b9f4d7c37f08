/*
 * Sends events to the shift bloc on a till with a database of its own, then compares the bloc's
 * state with what the repository reads back. Each event is awaited, so the state can be checked on
 * the next line. Failures are provoked in SQL, by triggers or by text in a number column, so that
 * they arise where the data is stored.
 */
#include "core/database/database_helper.h"
#include "features/shift/presentation/shift_bloc.h"
#include "support/till_fixture.h"

namespace vantrel::shift {
namespace {

using namespace test;
using testing::IsEmpty;
using testing::SizeIs;

class Shifts : public TillFixture {
protected:
    static ShiftRepository& shifts() { return sl.get<ShiftRepository>(); }
    static const ShiftState& state() { return sl.get<ShiftBloc>().state(); }
    // False means that the event was refused or could not be stored; the failure does not reach
    // the test as an exception.
    static bool ask(ShiftEvent event) { return await(sl.get<ShiftBloc>().request(std::move(event))); }
    static void sql(const QString& statement) { await(sl.get<DatabaseHelper>().execute(statement)); }

    static bool open(const QString& userId = "u1")
    {
        return ask(ShiftOpenRequested{.userId = userId, .userName = "Sami", .openingCash = 100});
    }
};

TEST_F(Shifts, KeepTheirEntriesOverARestartAndCloseWithAVariance)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(ask(ShiftCashMovementAdded{50, true}));
    EXPECT_TRUE(ask(ShiftCashMovementAdded{30, false}));
    EXPECT_TRUE(ask(ShiftExpenseAdded{.amount = 20, .category = "supplies"}));
    // A copy is needed, as state() returns a reference and the till restarts before the
    // comparison.
    const ShiftState before = state();
    EXPECT_EQ(before.transactions.first().category, "supplies");

    restart();
    ask(ShiftLoadRequested{"u1"});
    EXPECT_EQ(state(), before);

    clock.advance(1h);
    EXPECT_TRUE(ask(ShiftCloseRequested{95, "[CLOSED_BY]Huda"}));
    EXPECT_FALSE(state().activeShift || state().isLoading);
    EXPECT_THAT(state().transactions, IsEmpty());
    const ShiftEntity closed = await(shifts().getShiftById(before.activeShift->id)).value();
    EXPECT_EQ(state().lastClosed, closed);
    // 100 opening + 50 in − 30 out − 20 expense = 100, so a count of 95 leaves −5.
    EXPECT_EQ(closed.expectedCash, 100);
    EXPECT_EQ(closed.variance, -5);
    EXPECT_EQ(closed.duration(), 1h);
    EXPECT_EQ(closed.closedBy(), "Huda");
}

TEST_F(Shifts, OnlyOneIsOpenOnTheDevice)
{
    open();
    const QString id = state().activeShift->id;
    // Opening again for the same user keeps the first shift and its id.
    open();
    EXPECT_EQ(state().activeShift->id, id);

    ask(ShiftLoadRequested{"u2"});
    EXPECT_FALSE(open("u2"));
    // The second user is not shown the first one's shift, although it is what blocks the opening.
    EXPECT_FALSE(state().activeShift || state().isLoading);
    EXPECT_EQ(await(shifts().getDeviceOpenShift())->id, id);
}

TEST_F(Shifts, AClosedShiftCannotBeClosedAgain)
{
    open();
    ask(ShiftCloseRequested{95, "[CLOSED_BY]Sami"});
    const ShiftEntity closed = *state().lastClosed;

    // Makes the closed shift active again, so that the second close has a shift to act on.
    await(shifts().loadShiftAsActive(closed.id));
    EXPECT_FALSE(ask(ShiftCloseRequested{100, "[CLOSED_BY]Huda"}));
    // The refusal clears lastClosed, so the earlier close cannot pass for its result, and closeSeq
    // counts the refused attempt too.
    EXPECT_EQ(state().lastClosed, std::nullopt);
    EXPECT_EQ(state().closeSeq, 2);
    const auto stored = await(shifts().getShiftById(closed.id));
    EXPECT_EQ(stored, closed);
    EXPECT_EQ(stored->closedBy(), "Sami");
}

TEST_F(Shifts, DeletingSparesTheActiveOneAndNumbersNeverComeBack)
{
    open();
    ask(ShiftExpenseAdded{20});
    const QString id = state().activeShift->id;
    EXPECT_FALSE(ask(ShiftDeleteRequested{id}));
    EXPECT_THAT(state().shifts, SizeIs(1));

    ask(ShiftCloseRequested{80});
    EXPECT_TRUE(ask(ShiftDeleteRequested{id}));
    EXPECT_THAT(await(shifts().getTransactions(id)), IsEmpty());
    open();
    // No shift is left in the table by now, so the number 2 cannot come from counting the rows or
    // from their highest number.
    EXPECT_EQ(state().activeShift->shiftNumber, 2);
    ask(ShiftHistoryRequested{"closed"});
    EXPECT_THAT(state().shifts, IsEmpty());
}

TEST_F(Shifts, AnEntryThatCannotBeStoredIsReportedAndLeavesNothingBehind)
{
    EXPECT_FALSE(ask(ShiftExpenseAdded{20})) << "no shift is active";
    open();
    // Only updates of shifts abort; the insert of an entry would go through. An empty list
    // afterwards therefore shows that an entry does not outlive the failed update of its shift.
    sql("CREATE TRIGGER broken BEFORE UPDATE ON shifts BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    EXPECT_FALSE(ask(ShiftExpenseAdded{20}));
    EXPECT_FALSE(ask(ShiftCashMovementAdded{50, true}));
    EXPECT_THAT(state().transactions, IsEmpty());
    EXPECT_THAT(await(shifts().getTransactions(state().activeShift->id)), IsEmpty());

    // Closing updates the shift as well, so it fails too and the shift has to stay active.
    EXPECT_FALSE(ask(ShiftCloseRequested{100}));
    EXPECT_TRUE(state().activeShift);
}

TEST_F(Shifts, AnEntryWhoseShiftCannotBeReadBackIsStillStoredAndListed)
{
    ASSERT_TRUE(open());
    // The update of the totals succeeds and then puts text into a number column, which SQLite
    // accepts, so only reading the shift back fails.
    sql("CREATE TRIGGER garbled AFTER UPDATE OF total_expenses ON shifts BEGIN "
        "UPDATE shifts SET opening_cash = 'a lot' WHERE id = NEW.id; END");

    EXPECT_TRUE(ask(ShiftExpenseAdded{20})) << "entered again, it would be booked twice";
    ASSERT_THAT(state().transactions, SizeIs(1));
    EXPECT_EQ(state().activeShift->totalExpenses, 0) << "the totals stay as last read";
    EXPECT_THAT(await(shifts().getTransactions(state().activeShift->id)), SizeIs(1));
}

TEST_F(Shifts, AnUnreadableStoreIsReportedAndEndsTheLoading)
{
    // The row belongs to another user, yet it stops u1 from opening, since one open shift is
    // allowed per device.
    sql("INSERT INTO shifts (id, user_id, opened_at, opening_cash, status) VALUES ('s', 'u9', 1, 'a lot', 'open')");

    EXPECT_FALSE(open());
    EXPECT_FALSE(ask(ShiftHistoryRequested{}));
    EXPECT_FALSE(state().isLoading || state().historyLoading);
    EXPECT_TRUE(state().historyFailed);

    // The failure mark must not stick: the next history request that succeeds clears it.
    sql("DELETE FROM shifts");
    EXPECT_TRUE(ask(ShiftHistoryRequested{}));
    EXPECT_FALSE(state().historyFailed);
}

} // namespace
} // namespace vantrel::shift
