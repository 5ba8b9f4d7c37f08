/*
 * Holds the text rules for searching, number entry and display. Search folding has a quick pass
 * that writes straight into a preallocated text, and a full version that takes over when a letter
 * outside ASCII and the Arabic block turns up; the two must fold alike, or equal names would stop
 * matching. The other functions stand alone, except that the input validator relies on the digit
 * conversion.
 */
#include "core/utils/text.h"

#include <cmath>
#include <utility>

namespace vantrel {
namespace {

constexpr char16_t arabicIndicZero = 0x0660;
constexpr char16_t persianZero = 0x06F0;
constexpr char16_t arabicDecimalSeparator = 0x066B;

// Covers the vowel signs from fathatan to sukun, the superscript alef and the tatweel, which only
// stretches a word.
bool isArabicMark(QChar character)
{
    constexpr char16_t fathatan = 0x064B, sukun = 0x0652, superscriptAlef = 0x0670, tatweel = 0x0640;
    const char16_t code = character.unicode();
    return (code >= fathatan && code <= sukun) || code == superscriptAlef || code == tatweel;
}

// Letters that are often typed for one another share one form, so a search for "احمد" finds
// "أحمد". One letter always gives one letter, which keeps the fold within the text's length.
QChar plainLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'آ':
    case u'أ':
    case u'إ':
    case u'ٱ': return u'ا';
    case u'ة': return u'ه';
    case u'ى': return u'ي';
    default: return letter;
    }
}

QChar asciiDigit(QChar character)
{
    const char16_t code = character.unicode();
    for (const char16_t zero : {arabicIndicZero, persianZero}) {
        // The digits of each script lie in a row: U+0663 less U+0660 is 3, which gives '3'.
        if (code >= zero && code <= zero + 9)
            return QChar{u'0' + (code - zero)};
    }
    return code == arabicDecimalSeparator ? QChar{u'.'} : character;
}

QString fullSearchFold(const QString& text)
{
    QString folded = text.toLower();
    folded.removeIf(isArabicMark);
    for (QChar& letter : folded)
        letter = plainLetter(letter);
    // Comes last, because removing a mark that stood between two blanks leaves those blanks side
    // by side.
    return std::move(folded).simplified();
}

/// Writes the fold of `text` from `end` on, in one pass while the text is ASCII and Arabic, which have no case rules
/// beyond A to Z; false for any other letter. The fold is never longer than the text.
bool quickSearchFold(const QString& text, QChar*& end)
{
    QChar* const start = end;
    bool spaceDue = false;
    for (QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80) {
            if (character.isSpace()) {
                // A blank is only noted here and written before the next letter, so runs shrink to
                // one and outer blanks vanish: "  A  b " becomes "a b". Comparing with `start`
                // makes this work for a second text in the same buffer, too.
                spaceDue = end != start;
                continue;
            }
            character = code >= u'A' && code <= u'Z' ? QChar{code + (u'a' - u'A')} : character;
        } else if (code >= 0x0600 && code <= 0x06FF) {
            if (isArabicMark(character))
                continue;
            character = plainLetter(character);
        } else {
            // What has been written so far stays in the buffer; the callers discard it and fold
            // the text again.
            return false;
        }
        if (std::exchange(spaceDue, false))
            *end++ = u' ';
        *end++ = character;
    }
    return true;
}

} // namespace

QString searchFold(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The content may start uninitialised because the unwritten tail is cut off before the text is
    // returned.
    QString folded{text.size(), Qt::Uninitialized};
    QChar* const start = folded.data();
    QChar* end = start;
    if (!quickSearchFold(text, end))
        return fullSearchFold(text);
    folded.truncate(end - start);
    return folded;
}

QString searchFold(const QString& first, QChar between, const QString& second)
{
    // Both folds go straight into the one text, which a large menu builds for every product as it loads.
    QString folded{first.size() + 1 + second.size(), Qt::Uninitialized};
    QChar* const start = folded.data();
    QChar* end = start;
    if (!quickSearchFold(first, end))
        return searchFold(first) + between + searchFold(second);
    *end++ = between;
    if (!quickSearchFold(second, end))
        return searchFold(first) + between + searchFold(second);
    folded.truncate(end - start);
    return folded;
}

QString toAsciiDigits(QString text)
{
    for (QChar& character : text)
        character = asciiDigit(character);
    return text;
}

QValidator::State AsciiDigitsFormatter::validate(QString& input, int&) const
{
    // One character replaces one character, so the cursor needs no adjusting.
    input = toAsciiDigits(input);
    return Acceptable;
}

QString pickName(const QString& languageCode, const QString& arabic, const QString& english)
{
    const bool isArabic = languageCode == QLatin1String{"ar"};
    const QString& preferred = isArabic ? arabic : english;
    const QString& other = isArabic ? english : arabic;
    // Trimming serves only the test; the chosen name is returned as stored. When both are blank,
    // the result is blank as well.
    return QStringView{preferred}.trimmed().isEmpty() ? other : preferred;
}

QString firstNonEmpty(std::initializer_list<QString> texts)
{
    for (const QString& text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString leftWhole(const QString& text, qsizetype length)
{
    // A low surrogate just after the cut means that its high half would be the last unit kept. For
    // "a" followed by an emoji, a length of 2 therefore gives just "a".
    const bool splitsPair = length > 0 && length < text.size() && text[length].isLowSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

std::optional<double> tryParseNumber(const QString& text)
{
    bool readable = false;
    // The byte array's conversion uses the C locale, so the point is the decimal mark on every
    // system. Arabic digits must go through `toAsciiDigits` first.
    const double number = text.trimmed().toLatin1().toDouble(&readable);
    return readable && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

QString isolateLeftToRight(const QString& text)
{
    return QChar{0x2066} + text + QChar{0x2069};
}

QString isolateRightToLeft(const QString& text)
{
    return QChar{0x2067} + text + QChar{0x2069};
}

QString isolate(const QString& text)
{
    // U+2068 lets the first strongly directional character decide, and U+2069 closes the isolate.
    return QChar{0x2068} + text + QChar{0x2069};
}

} // namespace vantrel
