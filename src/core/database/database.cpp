#include "core/database/database.h"

namespace vantrel {

Database::Database(Opener open) : open_(std::move(open)) {}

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
