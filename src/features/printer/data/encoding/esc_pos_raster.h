#pragma once

#include <QByteArray>
#include <QImage>

namespace vantrel::printer {

inline constexpr int paperDots = 576;
/// A raster command counts its rows in 16 bits.
inline constexpr int maxRasterRows = 0xFFFF;

/// A packed 1-bit picture: rows top to bottom, the leftmost dot in the top bit, a set bit dark.
struct EscPosRaster {
    QByteArray data;
    int widthBytes = 0;
    int heightDots = 0;

    /// ESC a 1 (centre), then GS v 0 with the picture.
    QByteArray toCommand() const;
    /// This picture above `lower`, which must be as wide.
    EscPosRaster stack(const EscPosRaster& lower) const;

    bool operator==(const EscPosRaster&) const = default;
};

/// Centres a `Format_Grayscale8` picture in at least `minWidthDots`; greys below 160 print.
EscPosRaster packGsv0Raster(const QImage& grey, int minWidthDots);

/// The dots of `packGsv0Raster(trimTrailingWhitespace(adjustTone(toGrey(picture), brightness, contrast)),
/// minWidthDots)`, read in one pass over the picture with no grey copy: what a receipt costs to encode at every sale.
EscPosRaster packTonedRaster(const QImage& picture, double brightness, double contrast, int minWidthDots);

} // namespace vantrel::printer
