/*
 * Reads numbers and texts out of loosely typed JSON, where absence is an empty optional, or 0 for
 * money.
 */
#include "features/orders/domain/order_values.h"

#include "core/utils/text.h"

namespace vantrel::orders {

std::optional<double> asNumber(const Json& value)
{
    // A text is settled by parsing alone: if it holds no number, the result is empty and the value
    // is not read as a double.
    const auto text = json::as<QString>(value);
    return text ? tryParseNumber(*text) : json::as<double>(value);
}

double asMoney(const Json& value)
{
    return asNumber(value).value_or(0);
}

bool isSameAmount(double one, double other)
{
    // 10.004 equals 10, while 10.01 does not.
    return std::abs(one - other) < 0.005;
}

std::optional<QString> textAt(const Json& object, std::string_view key)
{
    return json::textOf(json::at(object, key));
}

std::optional<QString> nonEmpty(const Json& value)
{
    const QString text = json::textOf(value).value_or(QString{}).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional{text};
}

} // namespace vantrel::orders
