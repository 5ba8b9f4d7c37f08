/*
 * Reads amounts from JSON values that hold either a number or grouped text; counts go through the
 * same reading before they are cut, and the OrZero forms turn whatever cannot be read into 0.
 */
#include "core/utils/json_number.h"

#include "core/utils/text.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr QChar arabicThousandsSeparator{0x066C};

bool isSeparator(QChar character)
{
    return character == u',' || character == arabicThousandsSeparator || character.isSpace();
}

std::optional<double> readGrouped(QString text)
{
    const qsizetype lastMark = std::max(text.lastIndexOf(u','), text.lastIndexOf(arabicThousandsSeparator));
    const qsizetype lastPoint = text.lastIndexOf(u'.');
    // No comma may follow the point: in "1.234,5" the point is at 1 and the comma at 5, so the
    // text is refused, while "1,234.50" loses its comma and reads as 1234.5.
    if (lastPoint >= 0 && lastPoint < lastMark)
        return std::nullopt;
    return tryParseNumber(text.removeIf(isSeparator));
}

} // namespace

std::optional<double> JsonNumber::money(const Json& value)
{
    if (const auto text = json::as<QString>(value))
        return readGrouped(*text);
    const auto number = json::as<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double JsonNumber::moneyOrZero(const Json& value)
{
    return money(value).value_or(0);
}

std::optional<qint64> JsonNumber::count(const Json& value)
{
    return json::truncated(Json(money(value)));
}

qint64 JsonNumber::countOrZero(const Json& value)
{
    return count(value).value_or(0);
}

} // namespace vantrel
