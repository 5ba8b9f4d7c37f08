#include "features/orders/domain/order_values.h"

#include "core/utils/text.h"

namespace vantrel::orders {

std::optional<double> asNumber(const Json& value)
{
    const auto text = json::as<QString>(value);
    return text ? tryParseNumber(*text) : json::as<double>(value);
}

double asMoney(const Json& value)
{
    return asNumber(value).value_or(0);
}

std::optional<QString> nonEmpty(const Json& value)
{
    const QString text = json::textOf(value).value_or(QString{}).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional{text};
}

} // namespace vantrel::orders
