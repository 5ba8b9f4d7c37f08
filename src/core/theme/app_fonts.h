#pragma once

#include <QFont>

namespace vantrel::AppFonts {

/// IBM Plex Sans Arabic, with compiled-in fallbacks for symbols and emoji, so that no font need be installed.
/// `weight` runs from 400 (regular) to 700 (bold); heavier ones are drawn bold.
QFont font(double pixelSize, int weight = 400);

} // namespace vantrel::AppFonts
