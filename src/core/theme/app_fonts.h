#pragma once

#include <QFont>
#include <QTextLayout>

namespace vantrel::AppFonts {

/// IBM Plex Sans Arabic, with compiled-in fallbacks for symbols and emoji, so that no font need be installed.
/// `weight` runs from 400 (regular) to 700 (bold); heavier ones are drawn bold.
QFont font(double pixelSize, int weight = 400, bool italic = false);

/// `font`, made to look for no glyph in another font. Most texts need none of the fallbacks, and looking through them
/// for a character that no font need draw, such as the marks that keep a price left to right, loads fonts for nothing.
QFont withoutFallback(const QFont& font);

/// For `text` laid out in `withoutFallback`: the characters that the main font lacks, each set in the font with its
/// fallbacks, and those that it draws in a way that misleads, each set in a fallback whose shape reads as meant.
/// Plex's check mark "✓" looks like the Arabic digit seven: "صحن ✓" would read "صحن ٧". The marks that steer the
/// direction of a run, and the other invisible format characters, need no glyph and keep the main font.
QList<QTextLayout::FormatRange> fallbacks(const QString& text);

} // namespace vantrel::AppFonts
