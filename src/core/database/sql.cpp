#include "core/database/sql.h"

#include <QStringList>

#include <algorithm>

namespace vantrel {
namespace {

bool holds(const QVariant& value, QMetaType::Type type)
{
    return value.typeId() == type && !value.isNull();
}

} // namespace

QString sqlPlaceholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

std::optional<QString> SqlRow::text(std::string_view column) const
{
    const QVariant& value = at(column);
    return holds(value, QMetaType::QString) ? std::optional{value.toString()} : std::nullopt;
}

std::optional<QByteArray> SqlRow::bytes(std::string_view column) const
{
    const QVariant& value = at(column);
    if (holds(value, QMetaType::QByteArray))
        return value.toByteArray();
    return holds(value, QMetaType::QString) ? std::optional{value.toString().toUtf8()} : std::nullopt;
}

std::optional<qint64> SqlRow::integer(std::string_view column) const
{
    const QVariant& value = at(column);
    return holds(value, QMetaType::LongLong) ? std::optional{value.toLongLong()} : std::nullopt;
}

std::optional<double> SqlRow::real(std::string_view column) const
{
    const QVariant& value = at(column);
    const bool isNumber = holds(value, QMetaType::Double) || holds(value, QMetaType::LongLong);
    return isNumber ? std::optional{value.toDouble()} : std::nullopt;
}

const QVariant& SqlRow::at(std::string_view column) const
{
    const auto found = std::ranges::find(*columns_, column);
    if (found == columns_->end())
        throw DatabaseException{"no column " + QString::fromUtf8(column.data(), std::ssize(column))};
    return values_[found - columns_->begin()];
}

} // namespace vantrel
