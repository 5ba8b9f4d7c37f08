#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrel::printer {

/// The whole TSPL program that prints `image` once on a 40 × 30 mm label.
QByteArray encodeTsplLabel(const QImage& image);

} // namespace vantrel::printer
