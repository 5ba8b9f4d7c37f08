/*
 * Reads typed values out of a result row. Each getter fetches its cell through `at`, which throws
 * for a place outside the row, and returns nothing when the cell is null or of a type it does not
 * take; the caller cannot tell these two apart.
 */
#include "core/database/sql.h"

#include <QStringList>

#include <algorithm>

namespace vantrel {
namespace {

bool holds(const QVariant& value, QMetaType::Type type)
{
    // Nothing is converted: the text "5" does not count as an integer, although QVariant could
    // turn it into one.
    return value.typeId() == type && !value.isNull();
}

} // namespace

QString sqlPlaceholders(qsizetype count)
{
    // 3 gives "?, ?, ?", and 0 gives an empty string.
    return QStringList(count, "?").join(", ");
}

std::optional<QString> SqlRow::text(SqlColumn column) const
{
    const QVariant& value = at(column);
    return holds(value, QMetaType::QString) ? std::optional{value.toString()} : std::nullopt;
}

std::optional<QByteArray> SqlRow::bytes(SqlColumn column) const
{
    const QVariant& value = at(column);
    if (holds(value, QMetaType::QByteArray))
        return value.toByteArray();
    return holds(value, QMetaType::QString) ? std::optional{value.toString().toUtf8()} : std::nullopt;
}

std::optional<QString> SqlRow::textOrUtf8(SqlColumn column) const
{
    const QVariant& value = at(column);
    if (holds(value, QMetaType::QByteArray)) {
        // Points at the array inside the variant, which saves taking a copy before decoding.
        const auto& utf8 = *static_cast<const QByteArray*>(value.constData());
        // Empty bytes give a string that is empty but not null, so `isNull()` does not take it for
        // a missing value. Empty text is treated alike below.
        return utf8.isEmpty() ? QStringLiteral("") : QString::fromUtf8(utf8);
    }
    if (!holds(value, QMetaType::QString))
        return std::nullopt;
    QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("") : text;
}

std::optional<qint64> SqlRow::integer(SqlColumn column) const
{
    const QVariant& value = at(column);
    return holds(value, QMetaType::LongLong) ? std::optional{value.toLongLong()} : std::nullopt;
}

std::optional<double> SqlRow::real(SqlColumn column) const
{
    const QVariant& value = at(column);
    // Whole numbers count too, so an integer cell of 5 reads as 5.0. Beyond 2^53 a double can no
    // longer hold every integer exactly.
    const bool isNumber = holds(value, QMetaType::Double) || holds(value, QMetaType::LongLong);
    return isNumber ? std::optional{value.toDouble()} : std::nullopt;
}

SqlColumn SqlRow::column(std::string_view name) const
{
    // When two columns have the same name, the first one is found.
    const auto found = std::ranges::find(*columns_, name);
    if (found == columns_->end())
        throw DatabaseException{"no column " + QString::fromUtf8(name.data(), std::ssize(name))};
    return {found - columns_->begin()};
}

const QVariant& SqlRow::at(SqlColumn column) const
{
    // A place found in another result may lie beyond this one's columns.
    if (column.index < 0 || column.index >= values_.size())
        throw DatabaseException{"no column " + QString::number(column.index)};
    return values_[column.index];
}

} // namespace vantrel
