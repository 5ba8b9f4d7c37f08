#pragma once

#include "core/database/sql_connection.h"
#include "runtime/worker.h"

namespace vantrel {

/// SQLite on a thread of its own. Calls run strictly in their order, and throw `DatabaseException`.
///
///     const SqlRows rows = co_await db_.query("SELECT * FROM branches WHERE id = ?", {id});
///     co_await db_.insert("sync_meta", {{"key", key}, {"value", value}}, OnConflict::Replace);
///     co_await db_.transaction([products](SqlConnection& db) { ... });
class Database {
public:
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;

    /// `open` runs on the database's thread before the first call. When it fails, every call fails the same way.
    explicit Database(Opener open);
    ~Database();

    Task<int> execute(QString sql, SqlArguments arguments = {});
    Task<> insert(QString table, SqlRecord record, OnConflict onConflict = OnConflict::Fail);
    Task<int> update(QString table, SqlRecord record, QString where, SqlArguments arguments);
    Task<SqlRows> query(QString sql, SqlArguments arguments = {});
    Task<std::optional<SqlRow>> queryOne(QString sql, SqlArguments arguments = {});

    /// Runs `work(SqlConnection&)` on the database's thread and moves its result here: for reads that build large
    /// values. `work` captures values only, the time among them.
    template <typename Work>
    auto run(Work work)
    {
        return thread_.run([this, work = std::move(work)]() mutable { return work(connection()); });
    }

    /// Reads with `work` on the database's thread and hands what it read straight to `decode(const Read&)` on a
    /// worker, without waiting for a turn of the UI thread between the two; the database is free again meanwhile.
    template <typename Work, typename Decode>
    auto runThen(Work work, Decode decode)
    {
        return thread_.runThen([this, work = std::move(work)]() mutable { return work(connection()); },
                               std::move(decode));
    }

    /// The same in one transaction.
    template <typename Work>
    auto transaction(Work work)
    {
        return run([work = std::move(work)](SqlConnection& db) mutable { return db.transaction(work); });
    }

private:
    SqlConnection& connection();

    // These belong to the database's thread.
    Opener open_;
    std::unique_ptr<SqlConnection> connection_;
    std::exception_ptr openFailure_;

    SerialWorker thread_{"database"};
};

} // namespace vantrel
