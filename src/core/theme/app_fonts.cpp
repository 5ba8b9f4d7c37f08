#include "core/theme/app_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QResource>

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
    QFont base{QStringList{"IBM Plex Sans Arabic", "DejaVu Sans", "Noto Emoji"}};
    base.setHintingPreference(QFont::PreferVerticalHinting);
    base.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return base;
}

} // namespace

QList<QTextLayout::FormatRange> AppFonts::misleadingGlyphs(const QString& text)
{
    static constexpr char16_t checkMark = u'\u2713';
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype at = text.indexOf(checkMark); at >= 0; at = text.indexOf(checkMark, at + 1)) {
        QTextCharFormat format;
        format.setFontFamilies(QStringList{"DejaVu Sans"});
        ranges.append({.start = static_cast<int>(at), .length = 1, .format = format});
    }
    return ranges;
}

QFont AppFonts::font(double pixelSize, int weight, bool italic)
{
    static const QFont base = registerFonts();
    const int size = std::max(1, qRound(pixelSize));
    const int heft = std::clamp(weight, 400, 700);
    // Copies of one font share the engines it has found for each script; a font set up afresh for every text looks
    // them up again for each, and the font cache lets go of engines that no kept font holds.
    thread_local QHash<std::pair<int, int>, QFont> made;
    const std::pair key{size, heft * 2 + (italic ? 1 : 0)};
    auto found = made.find(key);
    if (found == made.end()) {
        QFont font = base;
        font.setPixelSize(size);
        font.setWeight(static_cast<QFont::Weight>(heft));
        if (italic)
            font.setItalic(true);
        found = made.insert(key, font);
    }
    return *found;
}

} // namespace vantrel
