#include "features/printer/data/encoding/grey_image.h"

#include <QPainter>

#include <algorithm>
#include <span>
#include <vector>

namespace vantrel::printer {
namespace {

bool hasContent(const QImage& grey, int y)
{
    return std::any_of(grey.constScanLine(y), grey.constScanLine(y) + grey.width(),
                       [](uchar value) { return value < paperGrey; });
}

} // namespace

QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage canvas{image.size(), QImage::Format_RGB32};
    canvas.fill(Qt::white);
    QPainter{&canvas}.drawImage(canvas.rect(), image);
    return canvas;
}

QImage toGrey(const QImage& image)
{
    const QImage colour = onWhite(image);
    QImage grey{colour.size(), QImage::Format_Grayscale8};
    for (int y = 0; y < grey.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        std::transform(pixels, pixels + grey.width(), grey.scanLine(y),
                       [](QRgb pixel) { return static_cast<uchar>((luminanceThousandths(pixel) + 500) / 1000); });
    }
    return grey;
}

std::array<uchar, 256> toneCurve(double brightness, double contrast)
{
    std::array<uchar, 256> curve{};
    for (int value = 0; value < 256; ++value)
        curve[value] = qRound(255 * std::clamp((value / 255.0 * brightness - 0.5) * contrast + 0.5, 0.0, 1.0));
    return curve;
}

QImage adjustTone(QImage grey, double brightness, double contrast)
{
    const std::array<uchar, 256> curve = toneCurve(brightness, contrast);
    for (int y = 0; y < grey.height(); ++y) {
        for (uchar& value : std::span(grey.scanLine(y), grey.width()))
            value = curve[value];
    }
    return grey;
}

QImage trimTrailingWhitespace(const QImage& grey)
{
    int last = grey.height() - 1;
    while (last >= 0 && !hasContent(grey, last))
        --last;
    const int height = last + 1 + trailingRowsKept;
    return last < 0 || height >= grey.height() ? grey : grey.copy(0, 0, grey.width(), height);
}

QImage ditherMonochrome(const QImage& grey)
{
    QImage dots{grey.size(), QImage::Format_Grayscale8};
    // The error carried into this row and the next, with a spare cell at each end for what falls off the edge.
    std::vector<double> current(grey.width() + 2);
    std::vector<double> next(grey.width() + 2);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* source = grey.constScanLine(y);
        uchar* target = dots.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const double value = source[x] + current[x + 1];
            target[x] = value < 128 ? 0 : 255;
            const double error = value - target[x];
            current[x + 2] += error * 7 / 16;
            next[x] += error * 3 / 16;
            next[x + 1] += error * 5 / 16;
            next[x + 2] += error / 16;
        }
        current.swap(next);
        std::ranges::fill(next, 0);
    }
    return dots;
}

} // namespace vantrel::printer
