#pragma once

#include <QFont>
#include <QTextLayout>

namespace vantrel::AppFonts {

/// IBM Plex Sans Arabic, with compiled-in fallbacks for symbols and emoji, so that no font need be installed.
/// `weight` runs from 400 (regular) to 700 (bold); heavier ones are drawn bold.
QFont font(double pixelSize, int weight = 400, bool italic = false);

/// The characters of `text` that the main font has but draws in a way that misleads, each set in a fallback font
/// whose shape reads as meant. Plex's check mark "✓" looks like the Arabic digit seven: "صحن ✓" would read "صحن ٧".
QList<QTextLayout::FormatRange> misleadingGlyphs(const QString& text);

} // namespace vantrel::AppFonts
