/*
 * Checks the database helper on real SQLite files in a temporary folder: creating and upgrading
 * the schema, numbering receipts, binding values, transactions and reads split into slices.
 * reopen() makes the helper that the rest of a test works with, and its calls return tasks that
 * are awaited for their results. Upgrade tests write an old file before that. Direct connections
 * to the same file show or change what the helper left there.
 */
#include "core/database/database_helper.h"
#include "support/async.h"

#include <QTemporaryDir>

#include <future>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

class DatabaseTest : public testing::Test {
protected:
    // Closes the helper before another opens the same folder, so what a test reads afterwards came
    // from the file and not from memory. References from an earlier call dangle after this.
    DatabaseHelper& reopen()
    {
        db.reset();
        return db.emplace(folder.path());
    }

    // The helper has to let go of its file before the temporary folder is removed.
    void TearDown() override
    {
        db.reset();
        cancelPendingWork();
    }

    /// The file as the first version made it, with one queued sale, after `changes`.
    void writeOldFile(int version, const QStringList& changes = {})
    {
        SqlConnection old{folder.filePath("vantrel_pos.db")};
        const QStringList first{
            "CREATE TABLE categories (id TEXT PRIMARY KEY, name_ar, name_en, branch_id, sort_order)",
            "CREATE TABLE products (id TEXT PRIMARY KEY, name_ar, name_en, description_ar, description_en, price, "
            "low_price, image, options, addons, categories, branch_id)",
            "CREATE TABLE product_categories (product_id, category_id, PRIMARY KEY (product_id, category_id))",
            "CREATE TABLE pending_orders (local_id TEXT PRIMARY KEY, order_data, status, error_message, created_at, "
            "retry_count)",
            "CREATE TABLE orders_cache (id TEXT PRIMARY KEY, order_id, order_data, status, created_at)",
            "CREATE TABLE sync_meta (key TEXT PRIMARY KEY, value, updated_at)",
            "CREATE TABLE branches (id TEXT PRIMARY KEY, name_ar, name_en, availability, data)",
            "INSERT INTO pending_orders (local_id, order_data) VALUES ('sale', '{}')",
        };
        for (const QString& sql : first + changes)
            old.execute(sql);
        old.execute("PRAGMA user_version = " + QString::number(version));
    }

    // The query has to name its column `text`, and a NULL in it makes value() throw.
    static QStringList texts(Database& database, const QString& sql)
    {
        QStringList found;
        for (const SqlRow& row : await(database.query(sql)))
            found.append(row.text("text").value());
        return found;
    }

    // Gives one "table.column" entry for each column, such as "products.price". The left join
    // keeps objects without columns in the list. Sorting makes the order of creation irrelevant,
    // since an upgraded table has its added columns at the end. Column types are not compared.
    static QStringList shapeOf(Database& database)
    {
        return texts(database, "SELECT m.name || '.' || ifnull(c.name, '') AS text FROM sqlite_master m "
                               "LEFT JOIN pragma_table_info(m.name) c ORDER BY text");
    }

    qint64 pragma(const std::string& name)
    {
        return await(db->queryOne(QString::fromStdString("PRAGMA " + name)))->integer(name).value();
    }

    QTemporaryDir folder;
    std::optional<DatabaseHelper> db;
};

TEST_F(DatabaseTest, ANewFileHasVersion14AndTwelveTablesAndCommitsToDisk)
{
    // The order counts here: a table added to the schema has to be listed where it is created.
    EXPECT_THAT(texts(reopen(), "SELECT name AS text FROM sqlite_master WHERE type = 'table'"),
                testing::ElementsAre("categories", "products", "product_categories", "pending_orders", "orders_cache",
                                     "sync_meta", "branches", "auth_cache", "shifts", "shift_transactions",
                                     "cash_drawer_close_notes", "cash_drawer_cache"));
    EXPECT_EQ(pragma("user_version"), 14);
    // 3 is SQLite's EXTRA. The setting belongs to a connection and is not stored in the file, so
    // it has to be asked through the helper itself.
    EXPECT_EQ(pragma("synchronous"), 3);
    EXPECT_EQ(await(db->queryOne("PRAGMA journal_mode"))->text("journal_mode"), "wal");
}

TEST_F(DatabaseTest, AnOldFileGetsTheNewShapeAndKeepsItsQueuedSales)
{
    // The two daily tables are not among the twelve of a new file, so the upgrade has to drop
    // them. A products table that already has `quantity` must not stop it, and must end up like a
    // fresh one.
    writeOldFile(1, {"CREATE TABLE daily_sales (id)", "CREATE TABLE daily_report_history (id)",
                     "ALTER TABLE products ADD COLUMN quantity TEXT"});
    DatabaseHelper fresh{folder.filePath("fresh")};
    EXPECT_EQ(shapeOf(reopen()), shapeOf(fresh));
    EXPECT_EQ(pragma("user_version"), 14);
    EXPECT_EQ(texts(*db, "SELECT local_id AS text FROM pending_orders"), QStringList{"sale"});

    // A file marked newer than the code knows is opened too: it keeps the shape and is marked 14
    // again.
    await(db->execute("PRAGMA user_version = 15"));
    EXPECT_EQ(shapeOf(reopen()), shapeOf(fresh));
    EXPECT_EQ(pragma("user_version"), 14);
}

TEST_F(DatabaseTest, AFailedUpgradeChangesNothingAndFailsEveryCall)
{
    // The upgrade cannot get past a `branch_id` that is already there. The failure shows in the
    // first awaited call, not while the helper is made.
    writeOldFile(1, {"ALTER TABLE orders_cache ADD COLUMN branch_id TEXT"});
    EXPECT_THROW(await(reopen().query("SELECT 1")), DatabaseException);

    SqlConnection file{folder.filePath("vantrel_pos.db")};
    // No `shifts` table may remain from the steps that the failed upgrade had already made.
    EXPECT_FALSE(file.queryOne("SELECT 1 FROM sqlite_master WHERE name = 'shifts'"));
    // This mends the file behind the helper's back. The open helper still fails, as it holds on to
    // its failed upgrade; a reopened one upgrades the file and starts with shift 1.
    file.execute("ALTER TABLE orders_cache DROP COLUMN branch_id");
    EXPECT_THROW(await(db->getNextShiftNumber()), DatabaseException);
    EXPECT_EQ(await(reopen().getNextShiftNumber()), 1);
}

TEST_F(DatabaseTest, ReceiptNumbersNeverRepeat)
{
    // Both numbers are asked for before either is awaited, so a counter read twice before it is
    // written would give 1000 twice. The third, 1002, shows that the counter is in the file.
    auto first = reopen().getNextOfflineOrderId();
    auto overlapping = db->getNextOfflineOrderId();
    EXPECT_EQ(await(std::move(first)), 1000);
    EXPECT_EQ(await(std::move(overlapping)), 1001);
    EXPECT_EQ(await(reopen().getNextOfflineOrderId()), 1002);

    // A counter that is not a number does not fail the sale; counting starts over at 1000.
    await(db->update("sync_meta", {{"value", "damaged"}}, "key = ?", {"offline_order_counter"}));
    EXPECT_EQ(await(db->getNextOfflineOrderId()), 1000);
}

TEST_F(DatabaseTest, BoundValuesComeBackAsTheyWent)
{
    const QString hostile = "حمص'); DROP TABLE t; -- ?";
    await(reopen().execute("CREATE TABLE t (words, blank, absent, whole, fraction, flag)"));
    // The columns have no declared type, so SQLite converts nothing. A null QString is stored as
    // empty text, and only the empty optional becomes NULL. 2^53 + 1 is the first whole number a
    // double cannot hold: by way of one, 9007199254740993 would come back as 9007199254740992.
    await(db->insert("t", {{"words", hostile},
                           {"blank", QString{}},
                           {"absent", std::optional<QString>{}},
                           {"whole", qint64{1} << 53 | 1},
                           {"fraction", 0.1 + 0.2},
                           {"flag", true}}));

    const SqlRow row = await(db->queryOne("SELECT * FROM t WHERE words = ?", {hostile})).value();
    EXPECT_EQ(row.text("words"), hostile);
    EXPECT_EQ(row.text("blank"), "");
    EXPECT_TRUE(row.isNull("absent"));
    EXPECT_FALSE(row.text("absent"));
    EXPECT_EQ(row.integer("whole"), qint64{1} << 53 | 1);
    EXPECT_EQ(row.real("fraction"), 0.1 + 0.2);
    EXPECT_EQ(row.real("flag"), 1);
    // A value of the wrong kind reads as nothing, while a column that does not exist throws.
    EXPECT_FALSE(row.integer("words"));
    EXPECT_THROW(row.text("misspelt"), DatabaseException);

    // A column's place reads as its name does, and a place beyond another result's columns is refused.
    EXPECT_EQ(row.real(row.column("fraction")), 0.1 + 0.2);
    const SqlRow narrow = await(db->queryOne("SELECT words FROM t")).value();
    EXPECT_EQ(narrow.text(narrow.column("words")), hostile);
    EXPECT_THROW(narrow.text(row.column("flag")), DatabaseException);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothingAndItsStatementsStayUsable)
{
    const auto queue = [](const QStringList& ids) {
        return [ids](SqlConnection& connection) {
            for (const QString& id : ids)
                connection.insert("pending_orders", {{"local_id", id}});
        };
    };
    // The second "a" breaks the primary key, so "a" and "b" are rolled back with it. The next
    // transaction runs the same INSERT and must not be hindered by the failed one.
    EXPECT_THROW(await(reopen().transaction(queue({"a", "b", "a"}))), DatabaseException);
    await(db->transaction(queue({"c", "d"})));

    const QString all = "SELECT local_id AS text FROM pending_orders";
    EXPECT_EQ(texts(*db, all), (QStringList{"c", "d"}));
    // The same SQL runs inside its own loop. The inner query must not disturb the place of the
    // outer one: 2 rows times 2 rows give 4.
    const qsizetype pairs = await(db->run([all](SqlConnection& connection) {
        qsizetype count = 0;
        connection.forEach(all, {}, [&](const SqlRow&) { count += connection.query(all).size(); });
        return count;
    }));
    EXPECT_EQ(pairs, 4);
}

TEST_F(DatabaseTest, AReadInPartsSeesOneStateWhileTheDatabaseServesOthersAndFailsWhole)
{
    const auto countSales = [](SqlConnection& connection) {
        return connection.queryOne("SELECT count(*) AS sales FROM pending_orders")->integer("sales").value();
    };
    // In WAL mode a writer can commit while readers keep their snapshot. With a rollback journal
    // readers and writer block each other, so there the parts do not wait for the write.
    for (const char* journal : {"wal", "delete"}) {
        SCOPED_TRACE(journal);
        await(reopen().execute(QString{"PRAGMA journal_mode = "} + journal));
        await(db->execute("DELETE FROM pending_orders"));
        await(db->transaction([](SqlConnection& connection) {
            for (int sale = 0; sale < 40; ++sale)
                connection.insert("pending_orders", {{"local_id", QString::number(sale)}});
        }));

        // Each part waits until a write queued after the read has been made, which only a free database can make.
        std::promise<void> written;
        const std::shared_future<void> writtenNow = written.get_future().share();
        const bool separate = journal == std::string{"wal"};
        Task<std::vector<std::pair<int, qint64>>> reading = db->readInSlices(
            [=](SqlConnection& connection, ReadSlice slice) {
                // The limit turns a database that stays busy into a failure instead of a test that
                // hangs.
                if (separate && writtenNow.wait_for(std::chrono::seconds{10}) != std::future_status::ready)
                    throw DatabaseException{"the database stayed busy"};
                return std::pair{slice.index, countSales(connection)};
            },
            [](std::vector<std::pair<int, qint64>> parts) { return parts; });
        // The ids are compared as text: "0", "1" and "10" to "19" come before "2". That removes 12
        // of the 40 sales and leaves 28.
        Task<int> deleting = db->execute("DELETE FROM pending_orders WHERE local_id < '2'");
        waitUntil([&] { return deleting.isReady(); }, "the write");
        written.set_value();

        const auto parts = await(std::move(reading));
        ASSERT_FALSE(parts.empty());
        // The parts arrive in slice order, and each counted 40 although the deletion had been made
        // before the read was over.
        for (int index = 0; index < std::ssize(parts); ++index)
            EXPECT_EQ(parts[index], std::pair(index, qint64{40}));
        EXPECT_EQ(await(db->run(countSales)), 28);

        // Only the last slice fails, so the results of the others are there and must still not be
        // handed out.
        const auto failsLast = [](SqlConnection&, ReadSlice slice) {
            if (slice.index + 1 == slice.count)
                throw DatabaseException{"disk I/O error"};
            return slice.index;
        };
        EXPECT_THROW(await(db->readInSlices(failsLast, [](std::vector<int> parts) { return parts; })),
                     DatabaseException);
        // The readers' connections are closed: only then can the log be given up.
        EXPECT_EQ(await(db->queryOne("PRAGMA journal_mode = DELETE"))->text("journal_mode"), "delete");
    }
}

} // namespace
} // namespace vantrel::test
