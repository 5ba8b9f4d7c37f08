#pragma once

#include <QImage>
#include <QStringList>

/// Reading printed paper, as `virtual_printer::decode` gives it.
namespace vantrel::test {

/// The payloads of the QR codes that a scanner finds.
QStringList readQrCodes(const QImage& paper);

/// The smallest rectangle around all dark dots; null for blank paper.
QRect inkBounds(const QImage& paper);

/// Whether `stamp` (a word, a pill, a mark, painted on white) is printed somewhere on `paper`: inside some box of the
/// stamp's size, the dark dots of each lie within a dot of the other's, which allows for the half-dot shifts of
/// centring and no more. A stamp that differs by a filled mark or one more word is not found.
bool showsStamp(const QImage& paper, const QImage& stamp);

} // namespace vantrel::test
