#pragma once

#include <QList>
#include <QStringList>

#include <concepts>

namespace vantrel {

/// One key of a query. A list gives one pair for each item. Nothing is escaped: pass free text through
/// `queryComponent` first.
struct QueryParam {
    QueryParam(QString key, QStringList values) : key(std::move(key)), values(std::move(values)) {}
    QueryParam(QString key, const QString& value) : key(std::move(key)), values{value} {}
    QueryParam(QString key, const char* value) : QueryParam(std::move(key), QString{value}) {}
    QueryParam(QString key, std::same_as<bool> auto value) : QueryParam(std::move(key), value ? "true" : "false") {}

    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    QueryParam(QString key, Number value) : QueryParam(std::move(key), QString::number(value))
    {}

    bool operator==(const QueryParam&) const = default;

    QString key;
    QStringList values;
};

/// In the order they are sent; a repeated key replaces the earlier value in its place.
using QueryParams = QList<QueryParam>;

} // namespace vantrel
