#include "core/database/sql_connection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <unordered_map>

namespace vantrel {
namespace {

/// More than the program has fixed statements; only `IN` lists of many lengths get here.
constexpr std::size_t maxPreparedStatements = 128;

[[noreturn]] void fail(const QSqlError& error)
{
    throw DatabaseException{error.text()};
}

SqlRow::Columns columnsOf(const QSqlQuery& statement)
{
    const QSqlRecord record = statement.record();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(record.count()));
    for (int index = 0; index < record.count(); ++index)
        names.push_back(record.fieldName(index).toStdString());
    return std::make_shared<const std::vector<std::string>>(std::move(names));
}

/// Hands each row of the executed statement to `take`, which may keep it.
template <typename Take>
void readRows(QSqlQuery& statement, Take take)
{
    const SqlRow::Columns columns = columnsOf(statement);
    while (statement.next()) {
        QVariantList values;
        values.reserve(std::ssize(*columns));
        for (int index = 0; index < std::ssize(*columns); ++index)
            values.append(statement.value(index));
        take(SqlRow{columns, std::move(values)});
    }
}

SqlArguments valuesOf(const SqlRecord& record)
{
    SqlArguments values;
    values.reserve(record.size());
    for (const auto& [column, value] : record)
        values.push_back(value);
    return values;
}

/// The record's column names, each followed by `suffix`.
QString columnList(const SqlRecord& record, QLatin1String suffix = {})
{
    QString list;
    for (const auto& [column, value] : record)
        list.append(QLatin1String{list.isEmpty() ? "" : ", "}).append(QLatin1String{column}).append(suffix);
    return list;
}

QString insertVerb(OnConflict onConflict)
{
    switch (onConflict) {
    case OnConflict::Replace: return QStringLiteral("INSERT OR REPLACE");
    case OnConflict::Ignore: return QStringLiteral("INSERT OR IGNORE");
    case OnConflict::Fail: break;
    }
    return QStringLiteral("INSERT");
}

} // namespace

class SqlConnection::Handle {
public:
    Handle() : database_(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this), 16))) {}

    ~Handle()
    {
        const QString name = database_.connectionName();
        prepared_.clear();
        database_ = {};
        QSqlDatabase::removeDatabase(name);
    }

    void open(const QString& path, Access access)
    {
        database_.setDatabaseName(path);
        if (access == Access::ReadOnly)
            database_.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!database_.open())
            fail(database_.lastError());
    }

    /// Executes the statement and lets `read` take its result.
    template <typename Read>
    void run(const QString& sql, const SqlArguments& arguments, Read read)
    {
        // Out of the cache while in use, so that `read` can run statements itself.
        auto entry = take(sql);
        QSqlQuery& statement = entry.mapped();
        for (int index = 0; const SqlValue& argument : arguments)
            statement.bindValue(index++, argument.variant());
        if (!statement.exec())
            fail(statement.lastError());
        read(statement);
        if (statement.lastError().isValid())
            fail(statement.lastError());
        statement.finish();
        prepared_.insert(std::move(entry));
    }

private:
    using Statements = std::unordered_map<QString, QSqlQuery>;

    Statements::node_type take(const QString& sql)
    {
        if (auto entry = prepared_.extract(sql))
            return entry;
        if (prepared_.size() >= maxPreparedStatements)
            prepared_.clear();
        auto entry = prepared_.extract(prepared_.try_emplace(sql, database_).first);
        entry.mapped().setForwardOnly(true);
        if (!entry.mapped().prepare(sql))
            fail(entry.mapped().lastError());
        return entry;
    }

    QSqlDatabase database_;
    Statements prepared_;
};

SqlConnection::SqlConnection(const QString& path, Access access) : handle_(std::make_unique<Handle>()), path_(path)
{
    handle_->open(path, access);
    if (access == Access::ReadOnly)
        return;
    // EXTRA is FULL for the write-ahead log, and also covers a file system that cannot have one.
    execute("PRAGMA synchronous = EXTRA");
    execute("PRAGMA journal_mode = WAL");
}

SqlConnection::~SqlConnection() = default;

int SqlConnection::execute(const QString& sql, const SqlArguments& arguments)
{
    int changed = 0;
    handle_->run(sql, arguments, [&](const QSqlQuery& statement) { changed = statement.numRowsAffected(); });
    return changed;
}

void SqlConnection::insert(const QString& table, const SqlRecord& record, OnConflict onConflict)
{
    execute(QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
                .arg(insertVerb(onConflict), table, columnList(record), sqlPlaceholders(std::ssize(record))),
            valuesOf(record));
}

int SqlConnection::update(const QString& table, const SqlRecord& record, const QString& where,
                          const SqlArguments& arguments)
{
    SqlArguments values = valuesOf(record);
    values.insert(values.end(), arguments.begin(), arguments.end());
    return execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, columnList(record, QLatin1String{" = ?"}), where),
        values);
}

SqlRows SqlConnection::query(const QString& sql, const SqlArguments& arguments)
{
    SqlRows rows;
    handle_->run(sql, arguments,
                 [&](QSqlQuery& statement) { readRows(statement, [&](SqlRow row) { rows.append(std::move(row)); }); });
    return rows;
}

std::optional<SqlRow> SqlConnection::queryOne(const QString& sql, const SqlArguments& arguments)
{
    const SqlRows rows = query(sql, arguments);
    return rows.isEmpty() ? std::nullopt : std::optional{rows.first()};
}

void SqlConnection::forEach(const QString& sql, const SqlArguments& arguments,
                            const std::function<void(const SqlRow&)>& visit)
{
    handle_->run(sql, arguments, [&](QSqlQuery& statement) { readRows(statement, visit); });
}

SqlConnection::Transaction::Transaction(SqlConnection& connection) : connection_(connection)
{
    connection_.execute("BEGIN EXCLUSIVE");
}

SqlConnection::Transaction::~Transaction()
{
    if (committed_)
        return;
    try {
        connection_.execute("ROLLBACK");
    } catch (const DatabaseException&) {
        // After some failures, such as a full disk, SQLite has rolled back by itself.
    }
}

void SqlConnection::Transaction::commit()
{
    connection_.execute("COMMIT");
    committed_ = true;
}

} // namespace vantrel
