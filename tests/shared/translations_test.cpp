/*
 * Holds the Arabic and English sentence tables against the product's source text, read from disk
 * at run time, and against the fonts in the resources. A regular-expression helper picks the keys
 * out of the calls in that text and the placeholders out of the sentences. Two of the tests gather
 * what fails into a list that has to end empty, so one run names all the faulty keys or
 * characters.
 */
#include "core/network/error_mapper.h"
#include "runtime/clock.h"
#include "runtime/json.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

using testing::IsEmpty;

Json tableOf(const QString& language)
{
    return json::parse(QResource{":/assets/lang/" + language + ".json"}.uncompressedData());
}

// Only lines that are wholly a comment are dropped; one that follows code on its line stays in the
// text.
QString productSources()
{
    QString all;
    for (QDirIterator files{VANTREL_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories};
         files.hasNext();) {
        QFile file{files.next()};
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all.remove(QRegularExpression{R"(^\s*//.*$)", QRegularExpression::MultilineOption});
}

// Sorted and free of duplicates, so two results compare as sets: "{b} {a} {a}" and "{a} {b}" both
// give a, b.
QStringList capturesOf(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression{pattern}.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(Translations, BothLanguagesHaveEveryKeyTheCodeUses)
{
    const Json arabic = tableOf("ar");
    const Json english = tableOf("en");
    // The group calls itself through (?1), so nested parentheses stay whole: tr(f(x) ? "a" : "b")
    // yields (f(x) ? "a" : "b").
    const QString calls = capturesOf(R"(\b(?:tr|translate)(\((?:[^()]++|(?1))*\)))", productSources()).join('\n');
    // A key is the argument itself or one arm of a condition.
    QStringList keys = capturesOf(R"re((?:^\(|[?:])\s*"(\w+)"\s*(?=[:)]))re", calls);
    // The pattern before has no (?m), so its ^ matches only at the start of the joined text; plain
    // calls on later lines are found here.
    keys += capturesOf(R"re((?m)^\(\s*"(\w+)"\s*\))re", calls);
    // Counted before the tables add their keys, so a source folder that yields nothing cannot pass
    // unnoticed.
    ASSERT_GT(keys.size(), 50);
    // With the keys of both tables added, one that only a single language has is tested too.
    for (const Json* table : {&arabic, &english}) {
        for (const auto& entry : table->items())
            keys.append(QString::fromStdString(entry.key()));
    }

    QStringList faulty;
    for (const QString& key : keys) {
        const QString ar = json::valueOr<QString>(arabic, key.toStdString());
        const QString en = json::valueOr<QString>(english, key.toStdString());
        if (ar.isEmpty() || en.isEmpty() || capturesOf(R"(\{(\w+)\})", ar) != capturesOf(R"(\{(\w+)\})", en))
            faulty.append(key);
    }
    EXPECT_THAT(faulty, IsEmpty());
}

// A screen in English shows the mapper's sentences in English; in Arabic, exactly as the mapper wrote them.
TEST(Translations, TheErrorMappersSentencesHaveKeysThatSayThemInBothLanguages)
{
    const Json arabic = tableOf("ar");
    const Json english = tableOf("en");
    using Kind = NetworkException::Kind;
    const QStringList sentences{
        ErrorMapper::friendly(NetworkException{Kind::NeverReached}),
        ErrorMapper::friendly(NetworkException{Kind::BrokenAnswer}),
        ErrorMapper::friendly(NetworkException{Kind::Unusable}),
        ErrorMapper::friendlyWrite(NetworkException{Kind::BrokenAnswer}),
        ErrorMapper::friendly(TimeoutException{}),
        ErrorMapper::friendly(Error{"Connection timed out"}),
        ErrorMapper::friendly(ApiException{"", 503}),
        ErrorMapper::friendly(ApiException{"", 422}),
        ErrorMapper::friendly(ApiException{"Module not installed", 404}),
        ErrorMapper::friendly(UnauthorizedException{"Invalid password"}),
        ErrorMapper::coupon(ApiException{"Unknown error", 422}),
    };
    for (const QString& sentence : sentences) {
        const std::string key = ErrorMapper::translationKey(sentence).toStdString();
        EXPECT_EQ(json::valueOr<QString>(arabic, key), sentence) << key;
        EXPECT_FALSE(json::valueOr<QString>(english, key).isEmpty()) << key;
    }
    EXPECT_EQ(ErrorMapper::translationKey("The table is taken"), "The table is taken");
}

TEST(Translations, EveryCharacterHasAGlyphInTheCompiledInFonts)
{
    QList<QRawFont> fonts;
    for (const QFileInfo& file : QDir{":/assets/fonts"}.entryInfoList())
        fonts.append(QRawFont{file.filePath(), 12});

    // UCS-4 keeps a character beyond the 16-bit range as one value, not two surrogates.
    const QList<uint> used = (productSources() + json::encode(tableOf("ar")) + json::encode(tableOf("en"))).toUcs4();
    QStringList missing;
    for (const char32_t character : QSet<uint>{used.begin(), used.end()}) {
        // Control characters and combining marks are left out; for the rest, one font that has the
        // glyph is enough.
        const bool drawn = QChar::isPrint(character) && !QChar::isMark(character);
        if (drawn &&
            std::ranges::none_of(fonts, [&](const QRawFont& font) { return font.supportsCharacter(uint(character)); }))
            missing.append(QString::fromUcs4(&character, 1));
    }
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
} // namespace vantrel::test
