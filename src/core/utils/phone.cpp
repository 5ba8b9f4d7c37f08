/*
 * Recognises and converts phone numbers by one country table, which also maps currencies and
 * country names to ISO codes. Typed numbers are first cleaned and, where a country code shows,
 * brought into their "+" form; the conversions then add or strip the dial code. Finding a branch's
 * country tries the currency, then several fields of the branch's record, and ends at the table's
 * first entry.
 */
#include "core/utils/phone.h"

#include <QStringList>

#include <algorithm>

namespace vantrel {
namespace {

struct Entry : PhoneCountry {
    QString currency;
    QStringList names;
};

// The first is the default. No dial code is a prefix of another.
const QList<Entry> table{
    {{"SA", "+966", 9}, "SAR", {"saudi arabia", "saudi", "ksa", "السعودية", "المملكة العربية السعودية"}},
    {{"EG", "+20", 10}, "EGP", {"egypt", "مصر"}},
    {{"SD", "+249", 9}, "SDG", {"sudan", "السودان"}},
    {{"AE", "+971", 9}, "AED", {"uae", "united arab emirates", "emirates", "الإمارات", "الامارات"}},
    {{"KW", "+965", 8}, "KWD", {"kuwait", "الكويت"}},
    {{"BH", "+973", 8}, "BHD", {"bahrain", "البحرين"}},
    {{"QA", "+974", 8}, "QAR", {"qatar", "قطر"}},
    {{"OM", "+968", 8}, "OMR", {"oman", "عمان"}},
    {{"JO", "+962", 9}, "JOD", {"jordan", "الأردن", "الاردن"}},
    {{"YE", "+967", 9}, "YER", {"yemen", "اليمن"}},
    {{"IQ", "+964", 10}, "IQD", {"iraq", "العراق"}},
    {{"SY", "+963", 9}, "SYP", {"syria", "سوريا"}},
    {{"LB", "+961", 8}, "LBP", {"lebanon", "لبنان"}},
    {{"PS", "+970", 9}, "ILS", {"palestine", "فلسطين"}},
    {{"LY", "+218", 9}, "LYD", {"libya", "ليبيا"}},
    {{"TN", "+216", 8}, "TND", {"tunisia", "تونس"}},
    {{"DZ", "+213", 9}, "DZD", {"algeria", "الجزائر"}},
    {{"MA", "+212", 9}, "MAD", {"morocco", "المغرب"}},
    {{"MR", "+222", 8}, "MRU", {"mauritania", "موريتانيا"}},
    {{"SO", "+252", 8}, "SOS", {"somalia", "الصومال"}},
    {{"DJ", "+253", 8}, "DJF", {"djibouti", "جيبوتي"}},
    {{"KM", "+269", 7}, "KMF", {"comoros", "جزر القمر"}},
};

// Gives a pointer into the constant table, or null when no entry matches, so callers must test it
// before use.
template <typename Matches>
const Entry* findEntry(Matches matches)
{
    const auto found = std::ranges::find_if(table, matches);
    return found == table.end() ? nullptr : &*found;
}

const Entry* withIso(const QString& iso)
{
    return findEntry([&](const Entry& entry) { return entry.iso == iso; });
}

// Needs the leading "+", because the dial codes hold it. As no code begins another, at most one
// entry can match and the table's order has no effect here.
const Entry* dialledIn(const QString& number)
{
    return findEntry([&](const Entry& entry) { return number.startsWith(entry.dialCode); });
}

std::optional<QString> isoOf(const Entry* entry)
{
    return entry ? std::optional{entry->iso} : std::nullopt;
}

bool isPunctuation(QChar character)
{
    return character.isSpace() || character == u'-' || character == u'(' || character == u')';
}

/// The cleaned number, in its "+" form when it was typed with a country code in any way.
QString normalized(QString number)
{
    number.removeIf(isPunctuation);
    // 00 is the international call prefix: "00966501234567" becomes "+966501234567", whether or
    // not the country is in the table.
    if (number.startsWith("00"))
        return '+' + number.mid(2);
    // A number that already has its "+" gets a second one here, matches no dial code and so is
    // returned unchanged.
    const QString international = '+' + number;
    if (const Entry* entry = dialledIn(international)) {
        const qsizetype nationalLength = international.size() - entry->dialCode.size();
        // A local number may happen to begin with the digits of a dial code, so the rest must have
        // a plausible length. "966501234567" leaves 9 digits and gets its "+"; "2012345" would
        // leave only 5 after "+20" and stays as typed.
        if (nationalLength >= 7 && nationalLength <= 11)
            return international;
    }
    return number;
}

const Entry* countryOfBranch(const Json& branch)
{
    const QString name = json::textOf(json::at(branch, "country")).value_or(QString{}).trimmed();
    const auto isNamed = [&](const Entry& entry) {
        // The table keeps ISO codes in capitals and names in lower case, so both "sa" and "Saudi
        // Arabia" match.
        return entry.iso == name.toUpper() || entry.names.contains(name.toLower());
    };
    if (const Entry* named = findEntry(isNamed))
        return named;

    const QString code = json::textOf(json::at(branch, "countryCode")).value_or(QString{});
    // Accepts "966" as well as "+966". A missing code turns into a bare "+", which equals no dial
    // code.
    const QString dialCode = code.startsWith('+') ? code : '+' + code;
    if (const Entry* dialled = findEntry([&](const Entry& entry) { return entry.dialCode == dialCode; }))
        return dialled;

    return withIso(json::as<QString>(json::at(json::at(branch, "phoneData"), "country")).value_or(QString{}));
}

} // namespace

QList<PhoneCountry> PhoneHelper::countries()
{
    // Copies only the PhoneCountry part of each entry; the currency and the names stay behind.
    return {table.begin(), table.end()};
}

PhoneCountry PhoneHelper::country(const QString& iso)
{
    const Entry* entry = withIso(iso);
    return entry ? *entry : table.first();
}

QString PhoneHelper::toE164(const QString& number, const QString& iso)
{
    const QString text = normalized(number);
    if (text.isEmpty() || text.startsWith('+'))
        return text;
    // Drops one trunk zero, so "0501234567" and "501234567" both become "+966501234567" for "SA".
    return country(iso).dialCode + text.mid(text.startsWith('0') ? 1 : 0);
}

QString PhoneHelper::toDisplayLocal(const QString& number)
{
    const QString text = normalized(number);
    // Without this exit, an international number of an unlisted country would get a "0" in front
    // of its "+".
    if (text.isEmpty() || (text.startsWith('+') && !dialledIn(text)))
        return text;
    const QString national = toLocal(text);
    return national.startsWith('0') ? national : '0' + national;
}

QString PhoneHelper::toLocal(const QString& number)
{
    // Only trims, unlike the two conversions above: a number without its "+" matches no dial code
    // and comes back whole.
    const QString text = number.trimmed();
    const Entry* entry = dialledIn(text);
    return entry ? text.mid(entry->dialCode.size()) : text;
}

std::optional<QString> PhoneHelper::detectCountryFromPhone(const QString& number)
{
    return isoOf(dialledIn(number.trimmed()));
}

std::optional<QString> PhoneHelper::isoFromCurrency(const std::optional<QString>& currency)
{
    const QString code = currency.value_or(QString{}).trimmed().toUpper();
    if (const Entry* listed = findEntry([&](const Entry& entry) { return entry.currency == code; }))
        return listed->iso;
    // Tries the first two letters of an unlisted currency, which in ISO 4217 are usually the
    // country's code: "MRO" gives "MR", while "USD" gives nothing because "US" is not in the
    // table.
    return code.size() == 3 ? isoOf(withIso(code.left(2))) : std::nullopt;
}

QString PhoneHelper::detectCountry(const Json& branch, const std::optional<QString>& currency)
{
    if (const auto iso = isoFromCurrency(currency))
        return *iso;
    return isoOf(countryOfBranch(branch)).value_or(table.first().iso);
}

} // namespace vantrel
