#include "support/paper.h"

#include <zbar.h>

namespace vantrel::test {

QStringList readQrCodes(const QImage& paper)
{
    // The scanner wants rows without padding.
    const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());

    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(grey.width(), grey.height(), "Y800", pixels.constData(), pixels.size());
    scanner.scan(image);

    QStringList payloads;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol)
        payloads << QString::fromStdString(symbol->get_data());
    return payloads;
}

QRect inkBounds(const QImage& paper)
{
    const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
    QRect bounds;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] < 128)
                bounds |= QRect{x, y, 1, 1};
        }
    }
    return bounds;
}

} // namespace vantrel::test
