#include "features/printer/data/encoding/logo_raster.h"

#include "features/printer/data/encoding/grey_image.h"
#include "runtime/log.h"

namespace vantrel::printer {

EscPosRaster logoRaster(const QImage& logo)
{
    constexpr int width = 300;
    const qint64 height = qRound64(double{width} * logo.height() / logo.width());
    if (height < 1 || height > maxRasterRows)
        throw Error{QString{"a picture of %1x%2 does not fit the paper"}.arg(logo.width()).arg(logo.height())};
    const QImage scaled = logo.scaled(width, static_cast<int>(height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return packGsv0Raster(ditherMonochrome(toGrey(scaled)), paperDots);
}

quint64 logoCacheKey(const QByteArray& bytes)
{
    quint32 hash = 0x811C9DC5;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<uchar>(byte)) * 0x01000193;
    return hash ^ static_cast<quint64>(bytes.size());
}

} // namespace vantrel::printer
