/*
 * Derives the format of customers' phones from the current currency and shapes typed numbers to
 * fit it. The currency leads to a country, and the country to the local length and dial code.
 * These are looked up at each call, but a formatter from forThisTill keeps the values it was made
 * with.
 */
#include "features/cart/presentation/customer_phone.h"

#include "core/utils/currency.h"
#include "core/utils/phone.h"
#include "shared/widgets/texts.h"

#include <QHash>

namespace vantrel::cart {
namespace {

PhoneCountry country()
{
    return PhoneHelper::country(CartPhoneUtils::countryIso());
}

// Serves only the hint; a country that is not listed gets '5'.
QChar firstDigitIn(const QString& iso)
{
    static const QHash<QString, char16_t> digits{
        {"SA", '5'}, {"EG", '1'}, {"SD", '9'}, {"AE", '5'}, {"KW", '5'}, {"BH", '3'}, {"QA", '5'}, {"OM", '9'},
        {"JO", '7'}, {"YE", '7'}, {"IQ", '7'}, {"SY", '9'}, {"LB", '7'}, {"PS", '5'}, {"LY", '9'}, {"TN", '2'},
        {"DZ", '5'}, {"MA", '6'}, {"MR", '2'}, {"SO", '6'}, {"DJ", '7'}, {"KM", '3'},
    };
    return digits.value(iso, '5');
}

} // namespace

QString CartPhoneUtils::countryIso()
{
    return PhoneHelper::detectCountry(nullptr, nameOf(CurrencyHelper::current()).toUpper());
}

int DrawerPhoneCountry::getPhoneMaxLength()
{
    return country().localLength;
}

QString DrawerPhoneCountry::getDialCodeDigits()
{
    return country().dialCode.mid(1);
}

QString DrawerPhoneCountry::getPhoneHint()
{
    return firstDigitIn(country().iso) + QString(getPhoneMaxLength() - 1, u'x');
}

PhoneGroupFormatter PhoneGroupFormatter::forThisTill()
{
    return {DrawerPhoneCountry::getPhoneMaxLength(), DrawerPhoneCountry::getDialCodeDigits()};
}

// Prefixes are tried once each, in the order in which they are written. With a length of 9 and the
// dial code 966, "00966501234567" loses "00", then "966", and the rest fits. "0501234567" loses
// only its "0". Whatever is still too long is cut at the end.
QString PhoneGroupFormatter::localDigits(const QString& text, int maxLength, const QString& dialCode)
{
    QString digits = digitsOnly(text);
    for (const QString& prefix : {QString{"00"}, dialCode, QString{"0"}}) {
        if (digits.size() > maxLength && digits.startsWith(prefix))
            digits.remove(0, prefix.size());
    }
    return digits.left(maxLength);
}

// "501234567" becomes "501 234 567" and "50123" becomes "501 23". Spaces are dropped before
// grouping, so formatting the result again changes nothing.
QString PhoneGroupFormatter::formatEditUpdate(const QString& text) const
{
    constexpr qsizetype groupSize = 3;
    const QString digits = localDigits(text, maxLength, dialCode);
    QStringList groups;
    for (qsizetype start = 0; start < digits.size(); start += groupSize)
        groups.append(digits.mid(start, groupSize));
    return groups.join(u' ');
}

} // namespace vantrel::cart
