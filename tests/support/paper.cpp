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

namespace {

/// Dark dots as a grid of flags, and the same grid grown by one dot in every direction.
struct Ink {
    explicit Ink(const QImage& picture)
        : width(picture.width()), height(picture.height()), dark(qsizetype{width} * height), near(dark.size())
    {
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y) {
            const uchar* row = grey.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                if (row[x] >= 128)
                    continue;
                dark[index(x, y)] = 1;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                        near[index(nx, ny)] = 1;
                }
            }
        }
    }

    qsizetype index(int x, int y) const { return qsizetype{y} * width + x; }

    int width;
    int height;
    std::vector<uchar> dark;
    std::vector<uchar> near;
};

/// Whether, with `stamp` laid on `paper` at `at`, the dark dots of each have dark dots of the other near them, but for
/// `allowed` misses. The stamp's own dots, listed in `dots`, are tried first: most places fail on the first few.
bool covered(const Ink& stamp, const QList<QPoint>& dots, const Ink& paper, QPoint at, int allowed)
{
    int misses = 0;
    for (const QPoint dot : dots) {
        if (!paper.near[paper.index(at.x() + dot.x(), at.y() + dot.y())] && ++misses > allowed)
            return false;
    }
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            if (paper.dark[paper.index(at.x() + x, at.y() + y)] && !stamp.near[stamp.index(x, y)] && ++misses > allowed)
                return false;
        }
    }
    return true;
}

} // namespace

bool showsStamp(const QImage& paper, const QImage& stamp)
{
    const QRect bounds = inkBounds(stamp);
    if (bounds.isNull())
        return false;
    const Ink mark{stamp.copy(bounds)};
    QList<QPoint> dots;
    for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
            if (mark.dark[mark.index(x, y)])
                dots.append({x, y});
        }
    }
    const Ink sheet{paper};
    const auto allowed = static_cast<int>(dots.size() / 100);
    for (int y = 0; y + mark.height <= sheet.height; ++y) {
        for (int x = 0; x + mark.width <= sheet.width; ++x) {
            if (covered(mark, dots, sheet, {x, y}, allowed))
                return true;
        }
    }
    return false;
}

} // namespace vantrel::test
