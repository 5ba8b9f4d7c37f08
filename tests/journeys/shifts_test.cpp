/*
 * Drives cash shifts through the real pages: opening, booking cash in and out, closing with a
 * count, handing over, deleting and reading back. The fixture's helpers do the clicking, while the
 * checks read the bloc's state, the repository's stored shifts, the painted history rows and the
 * printed paper. Most tests first sign in and pass the opening gate, then open a shift from the
 * card, because closing and booking need an active one. Failures are provoked inside the database
 * itself with triggers or a malformed row, so the error takes the same path through repository and
 * bloc as a real one.
 */
#include "core/database/database_helper.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/print_layouts/printing.h"
#include "features/shift/domain/closing_notes.h"
#include "features/shift/presentation/management/shift_history_list.h"
#include "features/shift/presentation/shift_bloc.h"
#include "features/shift/presentation/shift_receipt_template.h"
#include "features/shift/presentation/shift_texts.h"
#include "shared/navigation/navigator.h"
#include "support/drawer_driver.h"
#include "support/journey.h"
#include "support/printing.h"

#include <QListView>

namespace vantrel::test {
namespace {

using shift::ShiftEntity;
using shift::ShiftRepository;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Shifts : public Journey {
protected:
    static ShiftRepository& repository() { return sl.get<ShiftRepository>(); }
    static const shift::ShiftState& state() { return sl.get<shift::ShiftBloc>().state(); }
    static void sql(const QString& statement) { await(sl.get<DatabaseHelper>().execute(statement)); }
    static QList<ShiftEntity> stored() { return await(repository().getShifts()); }
    static QString userName() { return sl.get<auth::AuthBloc>().state().user->username; }

    /// Signs in with a drawer open, so that the selling screen is the first page, and goes on to the shifts.
    void startAtTheShifts(const char* email = sample::cashier)
    {
        office.openDrawer(email);
        openWindow();
        signInAs(email);
        waitForPage(Routes::pos);
        // Pushed on top of the selling screen, so the stack becomes selling screen, drawer,
        // shifts. A test that expects the app to go back down to the selling screen depends on
        // that page staying at the bottom.
        rootNavigatorKey->pushNamed(Routes::cashDrawer);
        tap("openShifts");
        waitForPage(Routes::shifts);
    }

    /// A shift that someone else left open on this device.
    static ShiftEntity leftOpenByHuda()
    {
        const auto shift = await(repository().openShift({.userId = "u-huda", .userName = "Huda", .openingCash = 40}));
        // Loads for a user who has no shift after the open, so the last load made through the
        // repository is not one for Huda.
        await(repository().loadActiveShift("nobody"));
        return shift.value();
    }

    // Does not wait for an outcome, because callers use it both for an amount that is refused in
    // the dialog and for one that leads on to the selling screen.
    static void openWithTheGate(const QString& amount)
    {
        tap("gateOpenShift");
        type("amount", amount);
        tap("submit");
    }

    /// The selling screen takes over after an open; this comes back to the shifts.
    static void openFromTheCard(const QString& amount)
    {
        tap("openShift");
        type("amount", amount);
        tap("submit");
        waitForPage(Routes::pos);
        // Waiting for the selling screen first matters: a push made earlier could be overtaken by
        // the navigation that follows the open.
        rootNavigatorKey->pushNamed(Routes::shifts);
        waitFor("activeShiftCard");
    }

    // The map goes from face value to number of pieces, so {"20.0", 2} counts 40. Must start on
    // the shifts page with an active shift.
    static void closeCounting(const QMap<QString, int>& pieces, const QString& notes = {})
    {
        tap("closeShift");
        countAndClose(pieces, notes);
    }

    /// On the close page.
    static void countAndClose(const QMap<QString, int>& pieces, const QString& notes = {})
    {
        // The button that leads here and the one that submits the count are both called
        // "closeShift". Without this wait the second tap could land on the first button again.
        waitForPage(Routes::closeShift);
        drawer::count(pieces);
        if (!notes.isEmpty())
            type("closingNotes", notes);
        tap("closeShift");
        tap("dialogConfirm");
        // The summary disappears only when the close went through. A test that expects a failure
        // therefore repeats the steps itself instead of calling this helper, which would wait in
        // vain.
        waitUntilGone("closeShiftSummary");
    }

    // Looks the list up anew on each call, so no pointer is held across a page change. The cast is
    // dereferenced unchecked: the widget of that name has to be a QListView.
    static QListView& history() { return *dynamic_cast<QListView*>(&waitFor("shiftHistory")); }

    /// Where the tile of that row has its buttons, had it all of them.
    static shift::ShiftTileButtons buttonsOf(int row)
    {
        const QRectF area = history().visualRect(history().model()->index(row, 0));
        // The last argument asks for the full set of buttons, so the result may include places
        // where the current user's tile shows something else. The shift is taken from the
        // repository by row number, which holds only while the list shows shifts in the order
        // getShifts() returns them.
        return shift::shiftTileButtons(area, stored().value(row), true);
    }

    /// At a point of the list, in the coordinates its rows are painted in.
    static void tapOnList(QPointF at) { tapAt(*history().viewport(), at.toPoint()); }

    // Rows are painted by the view and have no child widgets to read, so their wording comes from
    // the accessible text of the model.
    static QString rowText(int row) { return history().model()->index(row, 0).data(Qt::AccessibleTextRole).toString(); }

    static std::string paperOf(const ShiftEntity& shift)
    {
        return printer::wording(
            shift::ShiftReceiptTemplate{.shift = shift, .isArabic = false, .currency = "SAR"}.build());
    }
};

TEST_F(Shifts, TheGateOpensTheFirstShiftAndGoesBackDownToTheSellingScreen)
{
    startAtTheShifts();
    waitFor("shiftStartSheet");
    // Two decimal points make this no number. It has to be refused before anything is written,
    // hence the check that no shift is stored.
    openWithTheGate("1.2.3");
    EXPECT_EQ(textOf("dialogError"), said("invalidAmount"));
    EXPECT_THAT(stored(), IsEmpty());

    // Arabic digits are turned into Latin ones while typing, so the field already reads 200 before
    // the amount is submitted.
    type("amount", "٢٠٠");
    EXPECT_EQ(textOf("amount"), "200");
    tap("submit");
    waitForPage(Routes::pos);
    EXPECT_EQ(pageNames(), QStringList{Routes::pos}) << "no second selling screen is stacked";
    const ShiftEntity opened = stored().value(0);
    EXPECT_EQ(opened.shiftNumber, 1);
    EXPECT_EQ(opened.openingCash, 200);
    EXPECT_EQ(opened.userName, userName());
}

// Here no drawer is open, so sign-in lands on the drawer page and there is no selling screen to go
// back to. The stack of drawer and shifts has to become drawer and selling screen: the shifts page
// is replaced, not covered. An opening amount of zero is accepted on the way.
TEST_F(Shifts, WithoutASellingScreenBelowTheSellingScreenTakesTheShiftsPlace)
{
    openWindow();
    signInAs(sample::cashier);
    waitForPage(Routes::cashDrawer);
    tap("openShifts");
    openWithTheGate("0");
    waitForPage(Routes::pos);
    EXPECT_EQ(pageNames(), (QStringList{Routes::cashDrawer, Routes::pos}));
    EXPECT_EQ(stored().value(0).openingCash, 0);
}

TEST_F(Shifts, TheGatesPrinterChoiceLeavesForThePrinters)
{
    startAtTheShifts();
    tap("gatePrinter");
    waitForPage(Routes::printerSettings);
    tap("back");
    waitForPage(Routes::shifts);
    // Coming back does not raise the gate a second time; the page offers its own button to open a
    // shift instead.
    EXPECT_FALSE(find("shiftStartSheet"));
    EXPECT_TRUE(find("openShiftCta"));
}

TEST_F(Shifts, EntriesShowAtOnceAndOneThatCannotBeStoredKeepsTheDialog)
{
    startAtTheShifts();
    tap("gateClose");
    openFromTheCard("100");
    tap("addExpense");
    type("amount", "12.5");
    tap("category_supplies");
    tap("submit");
    waitUntilGone("shiftDialog");
    EXPECT_EQ(textOf("shiftExpenses"), said("expenses") + " 12.50 SAR");
    EXPECT_EQ(state().transactions.value(0).category, "supplies");

    tap("addCashIn");
    EXPECT_FALSE(find("reasonOther")) << "a cashier gives no reason";
    type("amount", "30");
    tap("submit");
    waitUntilGone("shiftDialog");
    EXPECT_EQ(state().activeShift->totalCashIn, 30);
    // Index 0 is the newest entry: a moment ago it was the expense, now it is the cash in. The
    // missing reason is stored as no value, not as an empty text.
    EXPECT_EQ(state().transactions.value(0).description, std::nullopt);

    // Aborts any update of a shift row, so a booking that has to change the shift's totals fails
    // in the database. The dialog must stay with its 15 typed, and the state must keep its two
    // earlier entries and a cash-out total of 0.
    sql("CREATE TRIGGER broken BEFORE UPDATE ON shifts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    tap("addCashOut");
    type("amount", "15");
    tap("submit");
    waitForText(said("error"));
    EXPECT_TRUE(find("shiftDialog"));
    EXPECT_EQ(textOf("amount"), "15");
    EXPECT_EQ(state().activeShift->totalCashOut, 0);
    EXPECT_THAT(state().transactions, SizeIs(2));
}

TEST_F(Shifts, AManagerMustGiveAReasonAndItIsStoredAsText)
{
    startAtTheShifts(sample::owner);
    tap("gateClose");
    openFromTheCard("0");
    tap("addCashOut");
    type("amount", "80");
    tap("submit");
    EXPECT_EQ(textOf("dialogError"), said("reasonRequired"));
    // Choosing a reason is not enough in this case: "Other" without notes is refused with the same
    // message as no reason at all.
    tap("reasonOther");
    tap("submit");
    EXPECT_EQ(textOf("dialogError"), said("reasonRequired")) << "Other needs a description";
    tap("reasonBankDeposit");
    type("notes", "Friday");
    tap("submit");
    waitUntilGone("shiftDialog");
    // The reason is stored as translated wording, followed by a dash and the notes, and not as a
    // key to be translated later.
    EXPECT_EQ(state().transactions.value(0).description, said("reasonBankDeposit") + " — Friday");
}

TEST_F(Shifts, AClosePrintsOneSettlementThatAgreesWithTheTile)
{
    startAtTheShifts();
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    tap("gateClose");
    openFromTheCard("100");
    // The note typed by the user contains the very marker under which the closer's name is kept in
    // the closing notes. It must be dropped from the typed text, or the marker would appear twice
    // and the name could be read from the wrong place. Opening with 100 and counting 50 gives the
    // shortage of 50.
    closeCounting({{"50.0", 1}}, "[CLOSED_BY]x");

    ShiftEntity closed = stored().value(0);
    EXPECT_EQ(receipts.awaitJob().cuts, 1);
    EXPECT_EQ(closed.closingNotes->count("[CLOSED_BY]"), 1);
    EXPECT_EQ(closed.closedBy(), userName());
    EXPECT_EQ(shift::cleanUserNotes(closed.closingNotes), "x");
    EXPECT_THAT(rowText(0).toStdString(), HasSubstr(said("shortage").toStdString()));
    EXPECT_THAT(paperOf(closed), HasSubstr("|Cash short|−50.00 SAR|"));

    // A halala over is over, on the tile as on the paper.
    openFromTheCard("50");
    closeCounting({{"50.0", 1}, {"0.01", 1}});
    closed = stored().value(0);
    // In binary floating point 50.01 − 50 comes out slightly below 0.01. Tile and paper must still
    // both call it over and show +0.01, so neither may treat a raw value under one hundredth as
    // balanced.
    EXPECT_NE(closed.variance, 0.01) << "the stored variance is not rounded";
    EXPECT_THAT(rowText(0).toStdString(), HasSubstr(said("overage").toStdString()));
    EXPECT_THAT(paperOf(closed), HasSubstr("|Cash over|+0.01 SAR|"));
    EXPECT_EQ(receipts.awaitJob(2).cuts, 1);
    // Lets pending work finish before the final count, so a duplicate settlement arriving late
    // would still be caught.
    settle();
    EXPECT_THAT(receipts.jobs(), SizeIs(2));
}

TEST_F(Shifts, ACloseThatFailsSaysSoAndKeepsTheCount)
{
    startAtTheShifts();
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    tap("gateClose");
    openFromTheCard("20");
    // Closing is an update of the shift row, so this trigger makes it fail after the count is
    // confirmed.
    sql("CREATE TRIGGER broken BEFORE UPDATE ON shifts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    tap("closeShift");
    drawer::count({{"20.0", 1}});
    tap("closeShift");
    tap("dialogConfirm");
    waitUntil([] { return toastText() == said("error"); }, "the error");
    EXPECT_EQ(pageNames().last(), Routes::closeShift);
    // The button offers a recount, which shows that the pieces already entered are still there.
    // Once the trigger is dropped, the close below succeeds without counting again.
    EXPECT_EQ(textOf("startCount"), said("recount"));
    EXPECT_TRUE(stored().value(0).isOpen());
    settle();
    EXPECT_THAT(receipts.jobs(), IsEmpty());

    sql("DROP TRIGGER broken");
    tap("closeShift");
    tap("dialogConfirm");
    waitUntilGone("closeShiftSummary");
    EXPECT_TRUE(stored().value(0).isClosed());
}

TEST_F(Shifts, AShiftLeftOpenIsHandedOverAndClosedInTheClosersName)
{
    // The shift exists before anyone signs in, so the page meets it on arrival and must offer the
    // handover in place of the gate. Huda began with 40, which two pieces of 20 match.
    leftOpenByHuda();
    office.openDrawer(sample::cashier);
    openWindow();
    signInAs(sample::cashier);
    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("shiftHandoverCard");
    settle();
    EXPECT_FALSE(find("shiftStartSheet"));
    EXPECT_THAT(textOf("shiftHandoverCard").toStdString(), HasSubstr("Huda"));

    tap("closeExistingShift");
    countAndClose({{"20.0", 2}});
    waitFor("openShiftCta");
    const ShiftEntity closed = stored().value(0);
    EXPECT_TRUE(closed.isClosed());
    // A handover keeps both names: the shift still belongs to the one who opened it, and the
    // closing notes name the one who closed it.
    EXPECT_EQ(closed.userName, "Huda");
    EXPECT_EQ(closed.closedBy(), userName());
    EXPECT_EQ(state().activeShift, std::nullopt);
}

TEST_F(Shifts, TheDrawerScreensSettleNowClosesAShiftLeftOpen)
{
    office.openDrawer(sample::cashier);
    openWindow();
    signInAs(sample::cashier);
    // Left open only after the sign-in, so the drawer page has to find it when it is shown, not
    // from anything loaded at sign-in.
    leftOpenByHuda();
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    tap("settleNow");
    countAndClose({{"20.0", 2}});
    waitForPage(Routes::cashDrawer);
    waitUntilGone("settleNow");
    EXPECT_TRUE(stored().value(0).isClosed());
}

TEST_F(Shifts, OnlyAManagerDeletesAndOnlyOnceTheShiftIsGone)
{
    startAtTheShifts();
    tap("gateClose");
    openFromTheCard("10");
    closeCounting({{"10.0", 1}});
    // Saved only after the close, so the job awaited below comes from the tap on the tile and not
    // from the settlement.
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    tapOnList(buttonsOf(0).remove.center());
    EXPECT_EQ(receipts.awaitJob().cuts, 1) << "a cashier's tile prints where an owner's deletes";
    EXPECT_FALSE(find("dialogConfirm"));
    // The Delete key is a second way to the same action, and it must be just as closed to a
    // cashier as the button.
    history().setFocus();
    history().setCurrentIndex(history().model()->index(0, 0));
    press(Qt::Key_Delete);
    EXPECT_FALSE(find("dialogConfirm"));
    EXPECT_THAT(stored(), SizeIs(1));
}

TEST_F(Shifts, AnOwnersDeleteTellsTheTruth)
{
    startAtTheShifts(sample::owner);
    tap("gateClose");
    openFromTheCard("10");
    tap("addExpense");
    type("amount", "3");
    tap("submit");
    waitUntilGone("shiftDialog");
    // 10 at opening less the expense of 3 leaves 7, counted as 5 + 2 × 1.
    closeCounting({{"5.0", 1}, {"1.0", 2}});
    const QString id = stored().value(0).id;

    // The database refuses the deletion, so the app may report success only after the row has
    // really gone.
    sql("CREATE TRIGGER stuck BEFORE DELETE ON shifts BEGIN SELECT RAISE(ABORT, 'locked'); END");
    tapOnList(buttonsOf(0).remove.center());
    tap("dialogConfirm");
    waitUntil([] { return toastText() == said("error"); }, "the error");
    EXPECT_THAT(stored(), SizeIs(1));

    sql("DROP TRIGGER stuck");
    tapOnList(buttonsOf(0).remove.center());
    tap("dialogConfirm");
    waitUntil([] { return toastText() == said("shiftDeleted"); }, "the deletion");
    EXPECT_THAT(stored(), IsEmpty());
    // The expense has to go together with its shift. The id was read beforehand because the stored
    // shift can no longer supply it.
    EXPECT_THAT(await(repository().getTransactions(id)), IsEmpty());
    waitFor("historyEmpty");

    openFromTheCard("5");
    // Numbers are not given out again: the first shift is deleted, yet the next one is number 2.
    EXPECT_EQ(state().activeShift->shiftNumber, 2);
}

TEST_F(Shifts, DetailsShowTheCountAndHideTheExpectedCashWhenBlind)
{
    startAtTheShifts(sample::blindCashier);
    tap("gateClose");
    openFromTheCard("100");
    tap("addExpense");
    type("amount", "5");
    tap("submit");
    waitUntilGone("shiftDialog");
    // 51.50 is counted where 95 would be expected, so there is a difference that the details must
    // not reveal to this user.
    closeCounting({{"50.0", 1}, {"0.5", 3}});

    // A point inside the first row, away from its buttons, opens the details.
    tapOnList({40, 40});
    waitFor("shiftReconciliation");
    EXPECT_TRUE(find("piece_50/") || find("piece_50"));
    EXPECT_TRUE(find("piece_0.5"));
    EXPECT_FALSE(find("shiftSummary"));
    EXPECT_FALSE(find("shiftTransactions"));
    EXPECT_THAT(textOf("shiftReconciliation").toStdString(), HasSubstr(said("declaredCash").toStdString()));
    EXPECT_FALSE(shows(said("expectedCash")));
}

TEST_F(Shifts, ReadsThatFailSayErrorInPlaceOfAnAnswer)
{
    startAtTheShifts();
    tap("gateClose");
    // SQLite keeps text that is no number even in a numeric column, so the insert succeeds and the
    // failure comes only when the row is read. List and details must then show an error, not an
    // empty history or a shift with an opening cash of zero.
    sql("INSERT INTO shifts (id, user_id, opened_at, opening_cash, status) VALUES ('s', 'u9', 1, 'a lot', 'closed')");
    tap("refresh");
    waitFor("historyError");

    rootNavigatorKey->pushNamed(Routes::shiftDetail, {{"shiftId", "s"}});
    waitFor("shiftDetailError");
    EXPECT_FALSE(find("reprintShift"));
}

} // namespace
} // namespace vantrel::test
