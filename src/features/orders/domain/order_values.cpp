#include "features/orders/domain/order_values.h"

#include <cmath>

namespace vantrel::orders {

std::optional<double> asNumber(const Json& value)
{
    if (!value.is_string())
        return json::as<double>(value);
    bool parsed = false;
    const double number = json::as<QString>(value)->toDouble(&parsed);
    return parsed && std::isfinite(number) ? std::optional{number} : std::nullopt;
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
