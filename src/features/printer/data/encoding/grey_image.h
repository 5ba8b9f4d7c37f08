#pragma once

#include <QImage>

#include <array>

/// The steps between a picture and its dots. A grey picture is `Format_Grayscale8`.
namespace vantrel::printer {

/// A grey below this is content, which trimming keeps.
inline constexpr uchar paperGrey = 200;
/// The rows of paper kept below the last row with content.
inline constexpr int trailingRowsKept = 8;

/// 0.299 R + 0.587 G + 0.114 B, in thousandths.
constexpr unsigned luminanceThousandths(QRgb pixel)
{
    return 299u * qRed(pixel) + 587u * qGreen(pixel) + 114u * qBlue(pixel);
}

/// The picture as `Format_RGB32`, its transparent parts white.
QImage onWhite(const QImage& image);

/// By luminance; transparent parts become white.
QImage toGrey(const QImage& image);

/// What `adjustTone` makes of each grey. The curve never turns back: it rises, falls or stays flat.
std::array<uchar, 256> toneCurve(double brightness, double contrast);

/// Each value v of 0 … 1 becomes (v × brightness − 0.5) × contrast + 0.5.
QImage adjustTone(QImage grey, double brightness, double contrast);

/// Keeps 8 rows below the last one with content. A blank picture stays as it is.
QImage trimTrailingWhitespace(const QImage& grey);

/// Floyd–Steinberg error diffusion to pure black and white.
QImage ditherMonochrome(const QImage& grey);

} // namespace vantrel::printer
