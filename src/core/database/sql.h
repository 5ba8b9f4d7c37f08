#pragma once

#include "runtime/log.h"

#include <QList>
#include <QVariant>

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class DatabaseException : public Error {
public:
    explicit DatabaseException(const QString& detail) : Error("SQLite: " + detail) {}
};

/// A bound parameter: text, a number, a flag (as 0 or 1), or NULL for `std::nullopt`. An empty text is never NULL.
class SqlValue {
public:
    SqlValue(std::nullopt_t) {}
    SqlValue(const QString& text) : value_(text.isNull() ? QStringLiteral("") : text) {}
    SqlValue(const char* text) : SqlValue(QString{text}) {}
    SqlValue(std::integral auto number) : value_(static_cast<qlonglong>(number)) {}
    SqlValue(double number) : value_(number) {}

    template <typename T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue(std::nullopt))
    {}

    const QVariant& variant() const { return value_; }

private:
    QVariant value_;
};

/// One for each "?" of a statement.
using SqlArguments = std::vector<SqlValue>;
/// Column names, which come from the code and never from outside, with their values.
using SqlRecord = std::vector<std::pair<const char*, SqlValue>>;

enum class OnConflict { Fail, Replace, Ignore };

/// "?, ?, ?" for an `IN (...)` list.
QString sqlPlaceholders(qsizetype count);

/// A column's place in the rows of one result, found once by `SqlRow::column` so that many rows are read without
/// looking their columns up by name.
struct SqlColumn {
    qsizetype index = 0;
};

/// One row of a result. A reader gives nothing for NULL and for a value of another type, and throws
/// `DatabaseException` for a column that the result lacks.
class SqlRow {
public:
    using Columns = std::shared_ptr<const std::vector<std::string>>;

    SqlRow(Columns columns, QVariantList values) : columns_(std::move(columns)), values_(std::move(values)) {}

    /// Valid for every row of the same result.
    SqlColumn column(std::string_view name) const;

    std::optional<QString> text(std::string_view column) const { return text(this->column(column)); }
    std::optional<QString> text(SqlColumn column) const;
    /// A BLOB, or a text as UTF-8.
    std::optional<QByteArray> bytes(std::string_view column) const { return bytes(this->column(column)); }
    std::optional<QByteArray> bytes(SqlColumn column) const;
    /// A text, or a BLOB read as UTF-8 without copying its bytes first. An empty text is never null.
    std::optional<QString> textOrUtf8(SqlColumn column) const;
    std::optional<qint64> integer(std::string_view column) const { return integer(this->column(column)); }
    std::optional<qint64> integer(SqlColumn column) const;
    /// From any number.
    std::optional<double> real(std::string_view column) const { return real(this->column(column)); }
    std::optional<double> real(SqlColumn column) const;
    bool isNull(std::string_view column) const { return at(this->column(column)).isNull(); }

private:
    const QVariant& at(SqlColumn column) const;

    Columns columns_;
    QVariantList values_;
};

using SqlRows = QList<SqlRow>;

} // namespace vantrel
