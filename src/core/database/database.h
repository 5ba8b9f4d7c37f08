#pragma once

#include "core/database/sql_connection.h"
#include "runtime/worker.h"

#include <vector>

class QThreadPool;

namespace vantrel {

/// Which of the equal parts of a read one connection takes.
struct ReadSlice {
    int index = 0;
    int count = 1;
};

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

    /// Reads in parts at once, each `read(SqlConnection&, ReadSlice)` on a read-only connection and a thread of its
    /// own, and hands the parts in their order to `combine(std::vector<Part>)` on the thread of the last to end. All
    /// parts see the database as it is at this call's turn among the others, and the database's thread is free as soon
    /// as they have begun. A failure of any part fails the whole. `read` captures values only and runs on several
    /// threads at once.
    template <typename Read, typename Combine,
              typename Part = std::invoke_result_t<const Read&, SqlConnection&, ReadSlice>,
              typename T = std::invoke_result_t<Combine&, std::vector<Part>>>
    Task<T> readInSlices(Read read, Combine combine)
    {
        const auto parts = std::make_shared<std::vector<std::optional<Part>>>(sliceCount_);
        const auto result = std::make_shared<std::optional<T>>();
        co_await readSlices([parts, read = std::move(read)](
                                SqlConnection& db, ReadSlice slice) { (*parts)[slice.index].emplace(read(db, slice)); },
                            [parts, result, combine = std::move(combine)]() mutable {
                                std::vector<Part> all;
                                all.reserve(parts->size());
                                for (std::optional<Part>& part : *parts)
                                    all.push_back(*std::move(part));
                                parts->clear();
                                result->emplace(combine(std::move(all)));
                            });
        co_return *std::move(*result);
    }

    /// The same in one transaction.
    template <typename Work>
    auto transaction(Work work)
    {
        return run([work = std::move(work)](SqlConnection& db) mutable { return db.transaction(work); });
    }

private:
    struct SlicedRead;

    SqlConnection& connection();
    /// `read` runs once for each of `sliceCount_` parts, and `combine` after the last.
    Task<> readSlices(std::function<void(SqlConnection&, ReadSlice)> read, std::function<void()> combine);

    // These belong to the database's thread.
    Opener open_;
    std::unique_ptr<SqlConnection> connection_;
    std::exception_ptr openFailure_;

    SerialWorker thread_{"database"};
    /// The threads of the parts of a read.
    std::unique_ptr<QThreadPool> readers_;
    int sliceCount_ = 1;
};

} // namespace vantrel
