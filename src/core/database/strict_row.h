#pragma once

#include "core/database/sql.h"

namespace vantrel {

/// Reads a row whose figures must not be guessed: NULL is absent, and a value of another type throws
/// `DatabaseException`.
class StrictRow {
public:
    explicit StrictRow(const SqlRow& row) : row_(row) {}

    std::optional<QString> text(const char* column) const { return checked(row_.text(column), column); }
    std::optional<double> real(const char* column) const { return checked(row_.real(column), column); }
    /// Any number, cut toward zero.
    std::optional<qint64> whole(const char* column) const
    {
        if (const auto integer = row_.integer(column))
            return integer;
        const auto number = real(column);
        return number ? std::optional{static_cast<qint64>(qBound(-9e18, *number, 9e18))} : std::nullopt;
    }

    QString requiredText(const char* column) const { return present(text(column), column); }
    qint64 requiredWhole(const char* column) const { return present(whole(column), column); }

private:
    template <typename T>
    static T present(std::optional<T> value, const char* column)
    {
        if (!value)
            throw DatabaseException{QString{"no usable value in "} + column};
        return *std::move(value);
    }

    template <typename T>
    std::optional<T> checked(std::optional<T> value, const char* column) const
    {
        return row_.isNull(column) ? std::nullopt : std::optional{present(std::move(value), column)};
    }

    const SqlRow& row_;
};

} // namespace vantrel
