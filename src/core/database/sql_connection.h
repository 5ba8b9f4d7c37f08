#pragma once

#include "core/database/sql.h"

#include <functional>
#include <memory>

namespace vantrel {

/// An open SQLite file, for the one thread that opened it. Calls block, and throw `DatabaseException`. Each
/// statement is prepared once and reused.
class SqlConnection {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Creates the file when it is missing. A commit is on disk before it returns. A reader neither creates the file
    /// nor changes how it is kept.
    explicit SqlConnection(const QString& path, Access access = Access::ReadWrite);
    ~SqlConnection();

    const QString& path() const { return path_; }

    /// The number of rows that changed.
    int execute(const QString& sql, const SqlArguments& arguments = {});
    void insert(const QString& table, const SqlRecord& record, OnConflict onConflict = OnConflict::Fail);
    /// `where` is a condition with "?" for its arguments. The number of rows that changed.
    int update(const QString& table, const SqlRecord& record, const QString& where, const SqlArguments& arguments);

    SqlRows query(const QString& sql, const SqlArguments& arguments = {});
    std::optional<SqlRow> queryOne(const QString& sql, const SqlArguments& arguments = {});
    /// Row by row, without holding them all.
    void forEach(const QString& sql, const SqlArguments& arguments, const std::function<void(const SqlRow&)>& visit);

    /// Commits what `work` did, or nothing of it when it throws.
    template <typename Work>
    auto transaction(Work&& work)
    {
        Transaction open{*this};
        if constexpr (std::is_void_v<std::invoke_result_t<Work, SqlConnection&>>) {
            work(*this);
            open.commit();
        } else {
            auto result = work(*this);
            open.commit();
            return result;
        }
    }

private:
    class Transaction {
    public:
        explicit Transaction(SqlConnection& connection);
        ~Transaction();
        void commit();

    private:
        SqlConnection& connection_;
        bool committed_ = false;
    };

    class Handle;
    std::unique_ptr<Handle> handle_;
    QString path_;
};

} // namespace vantrel
