#include "core/database/database.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace vantrel {

/// What the parts of one read and the database's thread tell each other. The parts wait until the database's thread
/// has come to the read's turn, and it waits until each part has begun its snapshot: no write can come between.
struct Database::SlicedRead {
    enum class Stage { Waiting, Open, ReadHere, Failed };

    explicit SlicedRead(int count) : count(count), remaining(count) {}

    void moveTo(Stage next, QString file = {})
    {
        const std::scoped_lock lock{mutex};
        stage = next;
        path = std::move(file);
        changed.notify_all();
    }

    std::pair<Stage, QString> awaitTurn()
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return stage != Stage::Waiting; });
        return {stage, path};
    }

    void markBegun()
    {
        const std::scoped_lock lock{mutex};
        ++begun;
        changed.notify_all();
    }

    void awaitAllBegun()
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return begun == count; });
    }

    void fail(std::exception_ptr error)
    {
        const std::scoped_lock lock{mutex};
        if (!failure)
            failure = std::move(error);
    }

    std::exception_ptr failed()
    {
        const std::scoped_lock lock{mutex};
        return failure;
    }

    const int count;
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Waiting;
    QString path;
    int begun = 0;
    std::exception_ptr failure;
    /// The parts that have not ended yet; the last one combines them.
    std::atomic<int> remaining;
    /// On the UI thread: the parts whose end has been heard of.
    int ended = 0;
};

Database::Database(Opener open) : open_(std::move(open)), readers_(std::make_unique<QThreadPool>())
{
    // A menu of thousands of products reads in about a third of the time on four connections; a till with one or two
    // cores gains only a database thread that is free meanwhile.
    sliceCount_ = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    readers_->setObjectName("database readers");
    // Two reads may be under way at once, and no part waits for a thread behind another read's parts.
    readers_->setMaxThreadCount(2 * sliceCount_);
}

Database::~Database()
{
    // A connection must end on the thread that opened it; the worker's own end waits for that.
    thread_.run([this] { connection_.reset(); });
}

Task<int> Database::execute(QString sql, SqlArguments arguments)
{
    return run([=](SqlConnection& db) { return db.execute(sql, arguments); });
}

Task<> Database::insert(QString table, SqlRecord record, OnConflict onConflict)
{
    return run([=](SqlConnection& db) { db.insert(table, record, onConflict); });
}

Task<int> Database::update(QString table, SqlRecord record, QString where, SqlArguments arguments)
{
    return run([=](SqlConnection& db) { return db.update(table, record, where, arguments); });
}

Task<SqlRows> Database::query(QString sql, SqlArguments arguments)
{
    return run([=](SqlConnection& db) { return db.query(sql, arguments); });
}

Task<std::optional<SqlRow>> Database::queryOne(QString sql, SqlArguments arguments)
{
    return run([=](SqlConnection& db) { return db.queryOne(sql, arguments); });
}

Task<> Database::readSlices(std::function<void(SqlConnection&, ReadSlice)> read, std::function<void()> combine)
{
    const auto state = std::make_shared<SlicedRead>(sliceCount_);
    const Completer<> finished;
    for (int index = 0; index < state->count; ++index) {
        detail::startJob(
            readers_.get(),
            [state, index, read, combine] {
                const auto [stage, path] = state->awaitTurn();
                if (stage == SlicedRead::Stage::Open) {
                    std::unique_ptr<SqlConnection> db;
                    try {
                        db = std::make_unique<SqlConnection>(path, SqlConnection::Access::ReadOnly);
                        db->execute("BEGIN");
                        // The snapshot is taken at the first read, not at BEGIN.
                        db->queryOne("SELECT 1 FROM sqlite_schema LIMIT 1");
                    } catch (...) {
                        state->fail(std::current_exception());
                    }
                    state->markBegun();
                    try {
                        if (!state->failed()) {
                            read(*db, {index, state->count});
                            db->execute("COMMIT");
                        }
                    } catch (...) {
                        state->fail(std::current_exception());
                    }
                    // Closed on the thread that opened it.
                    db.reset();
                }
                if (state->remaining.fetch_sub(1) == 1 && !state->failed()) {
                    try {
                        combine();
                    } catch (...) {
                        state->fail(std::current_exception());
                    }
                }
            },
            [state, finished] {
                if (++state->ended == state->count)
                    finished.complete();
            });
    }

    co_await thread_.run([this, state, read] {
        try {
            SqlConnection& db = connection();
            const std::optional<SqlRow> journal = db.queryOne("PRAGMA journal_mode");
            if (journal && journal->text("journal_mode") == QStringLiteral("wal")) {
                state->moveTo(SlicedRead::Stage::Open, db.path());
                state->awaitAllBegun();
                return;
            }
            // Without the write-ahead log, a reader would hold back every write until it ends.
            for (int index = 0; index < state->count; ++index)
                read(db, {index, state->count});
            state->moveTo(SlicedRead::Stage::ReadHere);
        } catch (...) {
            state->fail(std::current_exception());
            state->moveTo(SlicedRead::Stage::Failed);
        }
    });
    co_await finished.future();
    if (const std::exception_ptr failure = state->failed())
        std::rethrow_exception(failure);
}

SqlConnection& Database::connection()
{
    if (!connection_ && !openFailure_) {
        try {
            connection_ = open_();
        } catch (const std::exception&) {
            openFailure_ = std::current_exception();
        }
    }
    if (openFailure_)
        std::rethrow_exception(openFailure_);
    return *connection_;
}

} // namespace vantrel
