/*
 * Damages one stored cell at a time and checks that the till can still read the table and loses
 * nothing else. Each entry in a test's list names a table, a condition that picks the row, a
 * reader and, if needed, a preparation. BadRows::run prepares while the server answers, stops it
 * and copies the good rows; damageColumn and readWith then restore the table and spoil one column
 * before each read. All entries of a test share one database, so what one of them leaves behind is
 * there for the next, and the order of the list matters.
 */
#include "bad_input/bad_input_fixture.h"
#include "features/auth/domain/auth_repository.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/shift/domain/shift_repository.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/domain/tables_repository.h"

namespace vantrel::test {
namespace {

using Day = BadInputFixture;

/// One reader of a stored row.
struct RowReader {
    // Pasted into the SQL as it stands, because SQLite binds values but not table names.
    const char* table;
    /// Picks the row to damage.
    const char* where;
    /// Reads it with the back office out of reach, and checks what is documented for any row.
    void (*read)(Day&);
    // Runs while the server still answers and before the good rows are copied, so what it stores
    // in the table comes back with each restore. By default it does nothing, and the entry works
    // on rows that were stored earlier.
    void (*prepare)(Day&) = [](Day&) {};
};

/// SQLite keeps a value of any type in any column.
const std::vector<Mutation> wrongCells{
    {"null", "NULL"},
    {"broken UTF-8", "CAST(x'c328ff' AS TEXT)"},
    {"a blob", "x'00ff'"},
    {"the largest integer", "9223372036854775807"},
    {"the smallest integer", "-9223372036854775808"},
    {"infinity", "9e999"},
};

// Looked up on each call instead of kept, because a reader may start the program again between two
// calls.
DatabaseHelper& database()
{
    return sl.get<DatabaseHelper>();
}

// The session must keep its token whichever of the user, restaurant or apps rows is damaged.
void readSession(Day&)
{
    EXPECT_TRUE(await(sl.get<auth::AuthRepository>().loadSavedSession()).hasToken);
}

void readCachedMenu(Day&)
{
    auto& menu = sl.get<menu::MenuRepository>();
    // With the server stopped the fetch has to fail, which leaves the stored rows as the source of
    // the products checked below.
    EXPECT_FALSE(succeeds(menu.fetchMenu(sample::mainBranch)));
    // The damaged row belongs to another product, so this one must keep its price of 14.
    EXPECT_EQ(Day::product(sample::hummus).price, 14) << "another product was lost";
    // A quantity that is absent passes as 0, but a stored -9223372036854775808 must not come out
    // as negative stock.
    for (const menu::ProductEntity& product : menu.products())
        EXPECT_GE(product.availableQuantity().value_or(0), 0);
}

// Neither call has an expectation of its own: what is tested is that both finish with a damaged
// branch or owner row.
void readCachedBranches(Day&)
{
    await(Day::branches().fetchBranches(false));
    await(sl.get<tables::TablesRepository>().loadCachedFloors(sample::mainBranch));
}

/// The server said when the menu's hours next change, and the till keeps it for its next start.
void markMenuHours(Day& day)
{
    // One hour in milliseconds, so the change is still ahead when the marks are read back.
    day.office.state().menuChangesInMs = 3'600'000;
    Day::readMenu();
}

/// Only a start reads the marks again.
void readHoursMarks(Day& day)
{
    // The restart comes before the menu is read, so the marks can only come from the database. A
    // mark that was dropped is fine, but one that is kept must have a valid time.
    day.restart();
    readCachedMenu(day);
    if (const auto change = sl.get<menu::MenuRepository>().hoursChange())
        EXPECT_TRUE(change->due().isValid());
}

/// A few products are enough, and are read much sooner.
void keepFewProducts(Day&)
{
    // Keeps the product whose row is damaged and the neighbour that readCachedMenu checks. The
    // deletion happens before the good rows are copied, so no restore brings the others back.
    Day::runSql("DELETE FROM products WHERE id NOT IN ('hummus', 'chicken-shawarma')");
}

void readQueue(Day&)
{
    auto& queue = sl.get<sync::SyncRepository>();
    // The server is stopped, so this attempt can deliver nothing and both rows must still be
    // queued afterwards.
    await(queue.syncPendingOrders());
    await(queue.loadPendingOrders());
    // Two in both entries that use this reader: one other sale plus 'damaged', and later the same
    // other sale plus 'confirm_damaged', which takes the place of 'damaged'.
    EXPECT_EQ(queue.pendingOrders().size(), 2) << "a sale left the queue without reaching the server";
}

void readShifts(Day&)
{
    auto& shifts = sl.get<shift::ShiftRepository>();
    await(shifts.loadActiveShift("user"));
    if (const auto active = shifts.activeShift()) {
        // The results of these calls are dropped on purpose: a damaged date only has to get
        // through the arithmetic and formatting that a screen would ask for.
        active->duration();
        shift::fmtShiftDt(active->openedAtDate());
        for (const shift::ShiftTransactionEntity& entry : shifts.transactions())
            entry.createdAtDate();
        // Writing to the shift must work as well as reading it.
        await(shifts.addExpense({.amount = 1}));
    }
    // Either outcome is accepted here; the call only has to come to an end.
    succeeds(shifts.getShifts());
}

void openShift(Day&)
{
    auto& shifts = sl.get<shift::ShiftRepository>();
    await(shifts.openShift({.userId = "user", .openingCash = 100}));
    // The description is what readBesideTheDamaged later looks for to find this entry again.
    await(shifts.addExpense({.amount = 5, .description = "Ice"}));
}

/// A closed shift with its notes beside the open one, whose ledger holds an expense and a cash movement.
void closeAndOpenShifts(Day& day)
{
    auto& shifts = sl.get<shift::ShiftRepository>();
    // Takes up the shift that an earlier entry in the list left open, since only an active shift
    // can be closed.
    await(shifts.loadActiveShift("user"));
    await(shifts.closeActiveShift("Counted twice", 95));
    openShift(day);
    await(shifts.addCashMovement({.amount = 20, .isCashIn = true, .description = "Float"}));
}

// Asks the database directly, past the repositories. A result without an integer n gives -1, which
// no expected count can equal.
qint64 countOf(const QString& sql)
{
    return await(database().queryOne(sql)).value().integer("n").value_or(-1);
}

/// A damaged shift or entry is reported, never guessed, and costs the others nothing: they stay stored, and the open
/// shift stays in use.
void readBesideTheDamaged(Day& day)
{
    auto& shifts = sl.get<shift::ShiftRepository>();
    await(shifts.loadActiveShift("user"));
    EXPECT_TRUE(shifts.activeShift()) << "a damaged row cost the open shift";
    succeeds(shifts.getShifts());
    // Adds an expense without a description, so the count of 'Ice' entries below is not affected
    // by it.
    readShifts(day);
    EXPECT_EQ(countOf("SELECT COUNT(*) AS n FROM shifts WHERE status = 'open'"), 1);
    // The closed shift has an 'Ice' entry too, because openShift ran for both. The join with the
    // open status leaves exactly one.
    EXPECT_EQ(countOf("SELECT COUNT(*) AS n FROM shift_transactions t JOIN shifts s ON s.id = t.shift_id "
                      "WHERE s.status = 'open' AND t.description = 'Ice'"),
              1);
}

/// The closed shift, then the open one whose ledger is damaged: what shows of the ledger is the open shift's.
void switchToTheDamaged(Day& day)
{
    auto& shifts = sl.get<shift::ShiftRepository>();
    const auto closed = await(shifts.getShifts("closed"));
    ASSERT_FALSE(closed.isEmpty());
    // Puts the closed shift's ledger in memory first. If loading the damaged ledger then failed
    // halfway, these entries could stay on show under the open shift, which the loop below would
    // notice.
    await(shifts.loadShiftAsActive(closed.first().id));
    await(shifts.loadActiveShift("user"));
    ASSERT_TRUE(shifts.activeShift());
    for (const shift::ShiftTransactionEntity& entry : shifts.transactions())
        EXPECT_EQ(entry.shiftId, shifts.activeShift()->id) << "the ledger of another shift";
    readBesideTheDamaged(day);
}

// Gives the id of the first closed drawer the server knows, or an empty string when none is
// closed.
QString closedDrawerId(Day& day)
{
    const auto& drawers = day.office.state().drawers;
    const auto closed = std::ranges::find_if(drawers, [](const auto& drawer) { return drawer.closedAt.has_value(); });
    return closed == drawers.end() ? QString{} : QString::fromStdString(closed->id);
}

void closeDrawerWithNotes(Day& day)
{
    auto& drawer = sl.get<cash_drawer::CashDrawerRepository>();
    auto& state = day.office.state();
    // An earlier entry may have left the owner's drawer open, so a new one is opened only when
    // there is none.
    if (!state.openDrawerOf(state.user(sample::owner).id))
        day.office.openDrawer(sample::owner);
    const QString id = QString::fromStdString(state.openDrawerOf(state.user(sample::owner).id)->id);
    await(drawer.closeDrawerById(id, "Counted twice", 480));
    // Proves that the notes are stored, and under the id the reader will ask for, before anything
    // is damaged.
    ASSERT_EQ(await(drawer.closeNotesFor(closedDrawerId(day))), "Counted twice");
}

// Expects good_rows to have the same columns in the same order, which holds because it was created
// with SELECT * from this table. Callers run it inside a transaction, so the table is never left
// empty between the two statements.
void restore(SqlConnection& db, const QString& table)
{
    db.execute("DELETE FROM " + table);
    db.execute("INSERT INTO " + table + " SELECT * FROM good_rows");
}

class BadRows : public BadInputFixture {
protected:
    // Runs each entry through prepare, stop, copy, damage, restore and start, then checks the
    // whole program once at the end.
    void run(const std::vector<RowReader>& readers)
    {
        for (const RowReader& reader : readers) {
            const QString table = reader.table;
            reader.prepare(*this);
            // Must follow the preparation, which may need the server, and come before the first
            // read, which must do without it.
            office.stop();
            // Not a temporary table: some readers start the program again.
            runSql("CREATE TABLE good_rows AS SELECT * FROM " + table);
            const SqlRow good = await(database().queryOne("SELECT * FROM " + table + " WHERE " + reader.where)).value();
            // The columns come from the schema, so a column added to a table later is damaged
            // without a change here.
            for (const SqlRow& column : await(database().query("PRAGMA table_info(" + table + ")")))
                damageColumn(reader, column.text("name").value(), good);

            // The last damaged value is still in the table at this point and would otherwise reach
            // the next entry.
            await(database().transaction([table](SqlConnection& db) { restore(db, table); }));
            runSql("DROP TABLE good_rows");
            // The next preparation needs the server again.
            office.start();
        }
        expectGoodDataAfterRestart();
    }

private:
    void damageColumn(const RowReader& reader, const QString& column, const SqlRow& good)
    {
        SCOPED_TRACE(reader.table + ("." + column.toStdString()));
        // These values are SQL expressions, such as a CAST or a blob literal, so they are joined
        // into the statement instead of being bound.
        forEach(wrongCells, [&](const QByteArray& value) { readWith(reader, column + " = " + value); });

        // A cell such as 14 is valid JSON as well, so only objects and arrays go on to the
        // mutations of a document.
        const auto document = json::tryParse(good.text(column.toStdString()).value_or(QString{}));
        if (document && document->is_structured()) {
            forEach(allMutations(shortened(*document)),
                    [&](const QByteArray& text) { readWith(reader, column + " = ?", {QString::fromUtf8(text)}); });
        }
    }

    // Restores and damages in one transaction, so each read meets exactly one fault, even if the
    // reader before it changed the table.
    void readWith(const RowReader& reader, const QString& assignment, const SqlArguments& arguments = {})
    {
        await(database().transaction([=](SqlConnection& db) {
            const QString table = reader.table;
            restore(db, table);
            // OR IGNORE skips a row whose new value breaks a constraint, such as NULL in a NOT
            // NULL column. The reader then simply meets the good row.
            db.execute("UPDATE OR IGNORE " + table + " SET " + assignment + " WHERE " + reader.where, arguments);
        }));
        reader.read(*this);
    }
};

TEST_F(BadRows, OfTheSessionAndTheMenu)
{
    // The entries for products, categories and their links share one reader, since damage to any
    // of the three must leave the other product alone.
    run({
        {"auth_cache", "key = 'user_data'", readSession},
        {"auth_cache", "key = 'restaurant_data'", readSession},
        {"auth_cache", "key = 'apps_data'", readSession},
        {"products", "id = 'chicken-shawarma'", readCachedMenu, keepFewProducts},
        {"categories", "id IN (SELECT category_id FROM product_categories WHERE product_id = 'chicken-shawarma')",
         readCachedMenu},
        {"product_categories", "product_id = 'chicken-shawarma'", readCachedMenu},
        {"branches", "id = 'branch-olaya'", readCachedBranches},
        {"sync_meta", "key = 'branches_owner'", readCachedBranches},
        {"sync_meta", "key = 'menu_hours_marks'", readHoursMarks, markMenuHours},
    });
}

TEST_F(BadRows, OfSalesAndMoney)
{
    // The order counts: openShift leaves the shift that closeAndOpenShifts closes, and
    // switchToTheDamaged needs the closed and the open shift from the entry before it. The offline
    // id counter is found by its stored value, '1000', once the preparation has drawn an id.
    run({
        {"orders_cache", "1",
         [](Day&) {
             auto& history = sl.get<order_history::OrdersRepository>();
             await(history.fetchOrders());
             // The server is out of reach, so the history must say so, whatever it could read from
             // the cache.
             EXPECT_TRUE(history.history().error);
         },
         [](Day& day) {
             day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
             await(sl.get<order_history::OrdersRepository>().fetchOrders());
         }},
        {"cash_drawer_cache", "1",
         [](Day&) {
             auto& drawer = sl.get<cash_drawer::CashDrawerRepository>();
             await(drawer.loadActiveDrawer({.branchId = sample::mainBranch}));
             // Without a server a drawer can only come from the cache. A readable row makes both
             // true, and a rejected one makes both false.
             EXPECT_EQ(drawer.isFromCache(), drawer.hasActiveDrawer());
             drawer.canTakePayment(sample::mainBranch, "someone");
         },
         [](Day& day) {
             day.office.openDrawer(sample::owner);
             await(sl.get<cash_drawer::CashDrawerRepository>().loadActiveDrawer({.branchId = sample::mainBranch}));
         }},
        {"sync_meta", "value = '1000'", [](Day&) { succeeds(database().getNextOfflineOrderId()); },
         [](Day&) { await(database().getNextOfflineOrderId()); }},
        {"shifts", "1", readShifts, openShift},
        {"shift_transactions", "1", readShifts},
        {"shifts", "status = 'closed'", readBesideTheDamaged, closeAndOpenShifts},
        {"shift_transactions", "description = 'Float'", switchToTheDamaged},
        {"pending_orders", "local_id = 'damaged'", readQueue, [](Day&) { Day::queueSale("damaged"); }},
        {"pending_orders", "local_id = 'confirm_damaged'", readQueue,
         [](Day&) {
             // Takes out the sale of the entry before, so the queue again holds two rows when the
             // confirmation is added.
             Day::runSql("DELETE FROM pending_orders WHERE local_id = 'damaged'");
             await(sl.get<sync::SyncRepository>().enqueuePendingConfirmation(
                 {"confirm_damaged", "order-1", "101", "txn-1"}));
         }},
        {"cash_drawer_close_notes", "1",
         [](Day& day) { await(sl.get<cash_drawer::CashDrawerRepository>().closeNotesFor(closedDrawerId(day))); },
         closeDrawerWithNotes},
    });
}

} // namespace
} // namespace vantrel::test
