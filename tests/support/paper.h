#pragma once

#include <QImage>
#include <QStringList>

/// Reading printed paper, as `virtual_printer::decode` gives it.
namespace vantrel::test {

/// The payloads of the QR codes that a scanner finds.
QStringList readQrCodes(const QImage& paper);

/// The smallest rectangle around all dark dots; null for blank paper.
QRect inkBounds(const QImage& paper);

} // namespace vantrel::test
