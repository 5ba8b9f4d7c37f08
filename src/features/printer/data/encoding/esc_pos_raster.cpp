#include "features/printer/data/encoding/esc_pos_raster.h"

#include <algorithm>
#include <vector>

namespace vantrel::printer {
namespace {

constexpr uchar lightestPrinted = 159;

QByteArray littleEndian16(int value)
{
    return QByteArray{}.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
}

char packByte(const uchar* dots)
{
    unsigned bits = 0;
    for (int dot = 0; dot < 8; ++dot)
        bits = (bits << 1) | unsigned{dots[dot] <= lightestPrinted};
    return static_cast<char>(bits);
}

} // namespace

QByteArray EscPosRaster::toCommand() const
{
    return QByteArray::fromHex("1B6101 1D763000") + littleEndian16(widthBytes) + littleEndian16(heightDots) + data;
}

EscPosRaster EscPosRaster::stack(const EscPosRaster& lower) const
{
    return {data + lower.data, widthBytes, heightDots + lower.heightDots};
}

EscPosRaster packGsv0Raster(const QImage& grey, int minWidthDots)
{
    Q_ASSERT(grey.format() == QImage::Format_Grayscale8);
    const int width = std::max(grey.width(), minWidthDots);
    const int widthBytes = (width + 7) / 8;
    const int offset = (width - grey.width()) / 2;

    QByteArray data{qsizetype{widthBytes} * grey.height(), Qt::Uninitialized};
    char* packed = data.data();
    std::vector<uchar> line(static_cast<std::size_t>(widthBytes) * 8, 255);
    for (int y = 0; y < grey.height(); ++y) {
        std::copy_n(grey.constScanLine(y), grey.width(), line.begin() + offset);
        for (int index = 0; index < widthBytes; ++index)
            *packed++ = packByte(line.data() + index * 8);
    }
    return {data, widthBytes, grey.height()};
}

} // namespace vantrel::printer
