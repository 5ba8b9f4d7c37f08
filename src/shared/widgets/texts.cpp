/*
 * Formats amounts, names and times for display, and filters typed figures. The functions that
 * return a Text give closures that ask for the language when called, so they follow a change of
 * language.
 */
#include "shared/widgets/texts.h"

#include "core/utils/currency.h"
#include "core/utils/text.h"
#include "runtime/decimal.h"

namespace vantrel {

Text money(double amount)
{
    return [amount] { return leftToRight(CurrencyHelper::format(languageCode(), amount)); };
}

Text withSymbol(const QString& figures)
{
    return [figures] { return leftToRight(figures + u' ' + CurrencyHelper::symbol(languageCode())); };
}

Text currencySymbol()
{
    return [] { return CurrencyHelper::symbol(languageCode()); };
}

QString leftToRight(const QString& text)
{
    // An English line runs left to right already; marks there would only get in the way of copying and comparing.
    if (languageCode() != "ar")
        return text;
    // U+2066 opens a left-to-right isolate and U+2069 closes it.
    return QChar{0x2066} + text + QChar{0x2069};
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
    // Dropped first, or "a", "", "b" would show two separators in a row.
    parts.removeAll(QString{});
    return parts.join(" · ");
}

QString digitsOnly(const QString& typed)
{
    return digitsAndPoints(typed).remove('.');
}

QString digitsAndPoints(const QString& typed)
{
    // Digits are converted before this filter, which would otherwise drop Arabic-Indic ones.
    // Repeated points stay: "1.2.3" is unchanged.
    return toAsciiDigits(typed).removeIf([](QChar c) { return c != '.' && (c < '0' || c > '9'); });
}

} // namespace vantrel
