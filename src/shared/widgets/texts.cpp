#include "shared/widgets/texts.h"

#include "core/utils/currency.h"
#include "core/utils/text.h"

namespace vantrel {

Text money(double amount)
{
    return [amount] { return CurrencyHelper::format(languageCode(), amount); };
}

Text currencySymbol()
{
    return [] { return CurrencyHelper::symbol(languageCode()); };
}

Text localName(const QString& arabic, const QString& english)
{
    return [=] { return pickName(languageCode(), arabic, english); };
}

QString clockTime(const QDateTime& time)
{
    return time.toString("HH:mm");
}

QString dotted(QStringList parts)
{
    parts.removeAll(QString{});
    return parts.join(" · ");
}

QString digitsOnly(const QString& typed)
{
    return digitsAndPoints(typed).remove('.');
}

QString digitsAndPoints(const QString& typed)
{
    return toAsciiDigits(typed).removeIf([](QChar c) { return c != '.' && (c < '0' || c > '9'); });
}

} // namespace vantrel
