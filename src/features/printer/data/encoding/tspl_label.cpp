/*
 * Writes a TSPL program as text commands with the raw bitmap bytes in the middle. The width in
 * bytes is worked out once for both the BITMAP header and the packing, because the data must have
 * exactly the size that the header announces.
 */
#include "features/printer/data/encoding/tspl_label.h"

#include "features/printer/data/encoding/grey_image.h"

namespace vantrel::printer {
namespace {

constexpr int labelWidthMm = 40;
constexpr int labelHeightMm = 30;
constexpr int gapMm = 3;

bool isBlack(QRgb pixel)
{
    return qAlpha(pixel) >= 128 && luminanceThousandths(pixel) < 128'000;
}

/// In TSPL a set bit is white.
QByteArray packBitmap(const QImage& argb, int widthBytes)
{
    // Starts all white, so the loop only clears black dots and the padding at a row's end stays
    // white.
    QByteArray bitmap{qsizetype{widthBytes} * argb.height(), '\xFF'};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // For x = 10 this is byte 1 with bit 0x20, so the byte is ANDed with 0xDF.
            if (isBlack(pixels[x]))
                bitmap[y * widthBytes + x / 8] &= static_cast<char>(~(0x80 >> (x % 8)));
        }
    }
    return bitmap;
}

} // namespace

QByteArray encodeTsplLabel(const QImage& image)
{
    const int widthBytes = (image.width() + 7) / 8;
    const QString header = QString::asprintf("SIZE %d mm,%d mm\r\n"
                                             "GAP %d mm,0 mm\r\n"
                                             "DIRECTION 0\r\n"
                                             "REFERENCE 0,0\r\n"
                                             "CLS\r\n"
                                             "BITMAP 0,0,%d,%d,0,",
                                             labelWidthMm, labelHeightMm, gapMm, widthBytes, image.height());
    // The packing reads pixels as QRgb, which needs this 32-bit format.
    return header.toLatin1() + packBitmap(image.convertToFormat(QImage::Format_ARGB32), widthBytes) +
           "\r\nPRINT 1,1\r\n";
}

} // namespace vantrel::printer
