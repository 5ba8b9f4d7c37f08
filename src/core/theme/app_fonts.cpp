#include "core/theme/app_fonts.h"
#include "runtime/per_thread.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QTextCharFormat>

#include <algorithm>

namespace vantrel {
namespace {

QFont registerFonts()
{
    for (const QFileInfo& file : QDir{":/assets/fonts"}.entryInfoList()) {
        const QResource resource{file.filePath()};
        // In place: the pages of a font that is never used are never read.
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    }
    // Each font added empties Qt's list of the system's fonts, and the first text to look for a font fills it again:
    // here rather than on the UI thread, where it took a few milliseconds of the start.
    QFontDatabase::families();
    QFont base{QStringList{"IBM Plex Sans Arabic", "DejaVu Sans", "Noto Emoji"}};
    base.setHintingPreference(QFont::PreferVerticalHinting);
    base.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return base;
}

const QFont& base()
{
    static const QFont made = registerFonts();
    return made;
}

QFont plain(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

/// Whether Plex has a glyph for `unit`, as it has in each of its weights.
bool mainFontHas(char32_t unit)
{
    if (unit >= 0x20 && unit < 0x7f)
        return true;
    struct Known {
        QHash<char32_t, bool> units;
        std::optional<QFontMetrics> main;
    };
    Known& known = perThread<Known, struct MainFontUnits>();
    auto found = known.units.constFind(unit);
    if (found == known.units.cend()) {
        if (!known.main)
            known.main.emplace(plain(AppFonts::font(14)));
        found = known.units.insert(unit, known.main->inFontUcs4(unit));
    }
    return *found;
}

} // namespace

QFont AppFonts::withoutFallback(const QFont& font)
{
    // Kept, as the fonts themselves are, so that the engines they find outlast the texts.
    QHash<QFont, QFont>& made = perThread<QHash<QFont, QFont>, struct FontsWithoutFallback>();
    auto found = made.constFind(font);
    if (found == made.cend())
        found = made.insert(font, plain(font));
    return *found;
}

QList<QTextLayout::FormatRange> AppFonts::fallbacks(const QString& text)
{
    static constexpr char32_t checkMark = U'\u2713';
    QTextCharFormat merged;
    merged.setFontStyleStrategy(base().styleStrategy());
    QTextCharFormat misleading;
    misleading.setFontFamilies(QStringList{"DejaVu Sans"});

    QList<QTextLayout::FormatRange> ranges;
    const QTextCharFormat* open = nullptr;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype start = at;
        char32_t unit = text.at(at++).unicode();
        if (QChar::isHighSurrogate(unit) && at < text.size() && text.at(at).isLowSurrogate())
            unit = QChar::surrogateToUcs4(char16_t(unit), text.at(at++).unicode());

        const QChar::Category category = QChar::category(unit);
        const bool invisible = category == QChar::Other_Format;
        // A mark, a variation selector or a joiner stays in the font of the character that it belongs to.
        const bool attached = invisible || category == QChar::Mark_NonSpacing ||
                              category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        const QTextCharFormat* wanted = nullptr;
        if (unit == checkMark)
            wanted = &misleading;
        else if (attached && open)
            wanted = open;
        else if (!invisible && !mainFontHas(unit))
            wanted = &merged;

        const auto length = static_cast<int>(at - start);
        if (wanted && wanted == open)
            ranges.last().length += length;
        else if (wanted)
            ranges.append({.start = static_cast<int>(start), .length = length, .format = *wanted});
        open = wanted;
    }
    return ranges;
}

QFont AppFonts::font(double pixelSize, int weight, bool italic)
{
    const int size = std::max(1, qRound(pixelSize));
    const int heft = std::clamp(weight, 400, 700);
    // Copies of one font share the engines it has found for each script; a font set up afresh for every text looks
    // them up again for each, and the font cache lets go of engines that no kept font holds.
    auto& made = perThread<QHash<std::pair<int, int>, QFont>, struct FontsMade>();
    const std::pair key{size, heft * 2 + (italic ? 1 : 0)};
    auto found = made.find(key);
    if (found == made.end()) {
        QFont font = base();
        font.setPixelSize(size);
        font.setWeight(static_cast<QFont::Weight>(heft));
        if (italic)
            font.setItalic(true);
        found = made.insert(key, font);
    }
    return *found;
}

} // namespace vantrel
