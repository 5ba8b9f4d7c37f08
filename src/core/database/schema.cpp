/*
 * Creates or upgrades the tables and records the outcome in SQLite's `user_version`. `applySchema`
 * compares that number with `schemaVersion`; if they differ, one transaction runs `onCreate` for a
 * file at version 0 or `onUpgrade` for another, and writes the new number last. Both ways share
 * the helpers for tables that later versions brought, so those are defined once.
 */
#include "core/database/schema.h"

#include "core/database/sql_connection.h"

#include <algorithm>

namespace vantrel {
namespace {

// Raise this with every change to the tables and give `onUpgrade` a step for it. Without the
// raise, existing files count as up to date and never get the change.
constexpr qint64 schemaVersion = 14;

void createOrdersCacheIndex(SqlConnection& db)
{
    db.execute("CREATE INDEX IF NOT EXISTS idx_orders_cache_branch_created ON orders_cache (branch_id, created_at)");
}

void createAuthCache(SqlConnection& db)
{
    db.execute("CREATE TABLE IF NOT EXISTS auth_cache (key TEXT PRIMARY KEY, value TEXT, updated_at INTEGER)");
}

// A new shift needs only its id, `user_id`, `opened_at` and `status`: the closing columns may stay
// null, and the totals start at 0.
void createShiftTables(SqlConnection& db)
{
    db.execute(R"(CREATE TABLE IF NOT EXISTS shifts (
        id TEXT PRIMARY KEY,
        shift_number INTEGER,
        user_id TEXT NOT NULL,
        user_name TEXT,
        branch_id TEXT,
        branch_name TEXT,
        opened_at INTEGER NOT NULL,
        closed_at INTEGER,
        opening_cash REAL NOT NULL DEFAULT 0,
        declared_closing_cash REAL,
        expected_cash REAL,
        variance REAL,
        total_cash_sales REAL NOT NULL DEFAULT 0,
        total_card_sales REAL NOT NULL DEFAULT 0,
        total_expenses REAL NOT NULL DEFAULT 0,
        total_cash_in REAL NOT NULL DEFAULT 0,
        total_cash_out REAL NOT NULL DEFAULT 0,
        total_refunds REAL NOT NULL DEFAULT 0,
        orders_count INTEGER NOT NULL DEFAULT 0,
        status TEXT NOT NULL,
        opening_notes TEXT,
        closing_notes TEXT))");
    // SQLite enforces the reference to `shifts` only on a connection that has `foreign_keys`
    // switched on.
    db.execute(R"(CREATE TABLE IF NOT EXISTS shift_transactions (
        id TEXT PRIMARY KEY,
        shift_id TEXT NOT NULL,
        type TEXT NOT NULL,
        order_id TEXT,
        order_ref TEXT,
        amount REAL NOT NULL DEFAULT 0,
        cash_amount REAL NOT NULL DEFAULT 0,
        card_amount REAL NOT NULL DEFAULT 0,
        payment_type TEXT,
        description TEXT,
        category TEXT,
        created_at INTEGER NOT NULL,
        created_by TEXT,
        FOREIGN KEY (shift_id) REFERENCES shifts (id)))");
    db.execute("CREATE INDEX IF NOT EXISTS idx_shifts_user ON shifts (user_id)");
    db.execute("CREATE INDEX IF NOT EXISTS idx_shifts_status ON shifts (status)");
    db.execute("CREATE INDEX IF NOT EXISTS idx_shifts_opened_at ON shifts (opened_at)");
    db.execute("CREATE INDEX IF NOT EXISTS idx_shift_tx_shift ON shift_transactions (shift_id)");
    db.execute("CREATE INDEX IF NOT EXISTS idx_shift_tx_type ON shift_transactions (type)");
}

void createCashDrawerTables(SqlConnection& db)
{
    // The drawer's id is the key, so there is one row of notes for each drawer.
    db.execute(R"(CREATE TABLE IF NOT EXISTS cash_drawer_close_notes (
        drawer_id TEXT PRIMARY KEY,
        notes TEXT,
        created_at INTEGER))");
    db.execute(R"(CREATE TABLE IF NOT EXISTS cash_drawer_cache (
        id TEXT PRIMARY KEY,
        drawer_id TEXT,
        status TEXT,
        balance REAL,
        initial_balance REAL,
        time_started INTEGER,
        fetched_at INTEGER,
        branch_id TEXT,
        user_id TEXT))");
}

// Without IF NOT EXISTS, a table that is already there makes the creation fail. Only `onCreate`
// calls this, for a file at version 0.
void createMenuTables(SqlConnection& db)
{
    db.execute(R"(CREATE TABLE categories (
        id TEXT PRIMARY KEY,
        name_ar TEXT,
        name_en TEXT,
        branch_id TEXT,
        sort_order INTEGER))");
    db.execute(R"(CREATE TABLE products (
        id TEXT PRIMARY KEY,
        name_ar TEXT,
        name_en TEXT,
        description_ar TEXT,
        description_en TEXT,
        price REAL,
        low_price REAL,
        image TEXT,
        options TEXT,
        addons TEXT,
        categories TEXT,
        branch_id TEXT,
        quantity TEXT,
        branches_quantity TEXT,
        delivery_app_prices TEXT))");
    // The key is the pair: a product may be in several categories, but only once in each.
    db.execute(R"(CREATE TABLE product_categories (
        product_id TEXT,
        category_id TEXT,
        PRIMARY KEY (product_id, category_id)))");
}

// Builds the newest shape directly, including the columns that `onUpgrade` adds to older files. A
// new column therefore belongs in both places.
void onCreate(SqlConnection& db)
{
    createMenuTables(db);
    db.execute(R"(CREATE TABLE pending_orders (
        local_id TEXT PRIMARY KEY,
        order_data TEXT,
        status TEXT,
        error_message TEXT,
        created_at INTEGER,
        retry_count INTEGER))");
    db.execute(R"(CREATE TABLE orders_cache (
        id TEXT PRIMARY KEY,
        order_id TEXT,
        order_data TEXT,
        status TEXT,
        branch_id TEXT,
        created_at INTEGER))");
    createOrdersCacheIndex(db);
    db.execute("CREATE TABLE sync_meta (key TEXT PRIMARY KEY, value TEXT, updated_at INTEGER)");
    db.execute(R"(CREATE TABLE branches (
        id TEXT PRIMARY KEY,
        name_ar TEXT,
        name_en TEXT,
        availability INTEGER,
        data TEXT))");
    createAuthCache(db);
    createShiftTables(db);
    createCashDrawerTables(db);
}

// SQLite cannot add a column "if not exists", so the present columns are looked up first. The name
// is joined into the statement, because an identifier cannot be a bound argument; pass fixed names
// only.
void addProductColumnIfMissing(SqlConnection& db, const QString& column)
{
    const SqlRows columns = db.query("PRAGMA table_info(products)");
    if (std::ranges::none_of(columns, [&](const SqlRow& row) { return row.text("name") == column; }))
        db.execute("ALTER TABLE products ADD COLUMN " + column + " TEXT");
}

/// Versions 3, 7, 8, 10 and 11 only made and changed the two tables that version 12 drops, so they need no step.
void onUpgrade(SqlConnection& db, qint64 from)
{
    // The steps build on each other and must stay in ascending order. A file at version 5 skips
    // the first three and takes all the others.
    if (from < 2)
        createAuthCache(db);
    if (from < 4)
        createShiftTables(db);
    // Added without a look at the table: the version alone tells that the column is absent.
    if (from < 5)
        db.execute("ALTER TABLE orders_cache ADD COLUMN branch_id TEXT");
    // The index uses `branch_id`, so it has to come after the step that adds this column.
    if (from < 6)
        createOrdersCacheIndex(db);
    if (from < 9)
        createCashDrawerTables(db);
    if (from < 12) {
        db.execute("DROP TABLE IF EXISTS daily_sales");
        db.execute("DROP TABLE IF EXISTS daily_report_history");
    }
    if (from < 13) {
        addProductColumnIfMissing(db, "quantity");
        addProductColumnIfMissing(db, "branches_quantity");
    }
    if (from < 14)
        addProductColumnIfMissing(db, "delivery_app_prices");
}

qint64 versionOf(SqlConnection& db)
{
    return db.queryOne("PRAGMA user_version").value().integer("user_version").value();
}

} // namespace

void applySchema(SqlConnection& connection)
{
    // A file that is up to date costs one read and no transaction.
    if (versionOf(connection) == schemaVersion)
        return;
    connection.transaction([](SqlConnection& db) {
        // Read again: another process may have got here first.
        if (const qint64 version = versionOf(db); version == 0)
            onCreate(db);
        else
            onUpgrade(db, version);
        db.execute("PRAGMA user_version = " + QString::number(schemaVersion));
    });
}

} // namespace vantrel
