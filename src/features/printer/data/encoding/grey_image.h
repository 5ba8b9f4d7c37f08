#pragma once

#include <QImage>

/// The steps between a picture and its dots. A grey picture is `Format_Grayscale8`.
namespace vantrel::printer {

/// 0.299 R + 0.587 G + 0.114 B, in thousandths.
constexpr unsigned luminanceThousandths(QRgb pixel)
{
    return 299u * qRed(pixel) + 587u * qGreen(pixel) + 114u * qBlue(pixel);
}

/// By luminance; transparent parts become white.
QImage toGrey(const QImage& image);

/// Each value v of 0 … 1 becomes (v × brightness − 0.5) × contrast + 0.5.
QImage adjustTone(QImage grey, double brightness, double contrast);

/// Keeps 8 rows below the last one with content. A blank picture stays as it is.
QImage trimTrailingWhitespace(const QImage& grey);

/// Floyd–Steinberg error diffusion to pure black and white.
QImage ditherMonochrome(const QImage& grey);

} // namespace vantrel::printer
