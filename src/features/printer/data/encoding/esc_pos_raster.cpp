#include "features/printer/data/encoding/esc_pos_raster.h"

#include "features/printer/data/encoding/grey_image.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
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

/// The luminances, in thousandths, whose rounded grey the tone curve takes to a value that `wanted` holds. As the
/// curve never turns back, those greys are one run, and so are their luminances.
class LuminanceSpan {
public:
    LuminanceSpan(const std::array<uchar, 256>& curve, bool (*wanted)(uchar))
    {
        const auto first = std::ranges::find_if(curve, wanted);
        if (first == curve.end())
            return;
        const auto last = std::ranges::find_if(curve.rbegin(), curve.rend(), wanted);
        // A grey g is the luminance l with (l + 500) / 1000 == g.
        from_ = std::max(static_cast<int>(first - curve.begin()) * 1000 - 500, 0);
        to_ = static_cast<int>(curve.rend() - last - 1) * 1000 + 499;
    }

    bool holds(unsigned luminance) const
    {
        const auto value = static_cast<int>(luminance);
        return value >= from_ && value <= to_;
    }

private:
    // Empty until found.
    int from_ = 1;
    int to_ = 0;
};

/// Eight dots, each 0 or 1, leftmost first, as one byte with the leftmost in its top bit.
char packFlags(const uchar* dots)
{
    const auto flags = qFromLittleEndian<quint64>(dots);
    // Dot k, at bit 8k, lands at bit 63 - k and nothing carries into the top byte.
    return static_cast<char>((flags * 0x8040201008040201ULL) >> 56);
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

EscPosRaster packTonedRaster(const QImage& picture, double brightness, double contrast, int minWidthDots)
{
    const QImage colour = onWhite(picture);
    const std::array<uchar, 256> curve = toneCurve(brightness, contrast);
    const LuminanceSpan printed{curve, [](uchar grey) { return grey <= lightestPrinted; }};
    const LuminanceSpan content{curve, [](uchar grey) { return grey < paperGrey; }};

    // Read once: the loops below are the whole cost, and a call in them keeps them from running in vectors.
    const int columns = colour.width();
    const int rows = colour.height();
    const int width = std::max(columns, minWidthDots);
    const int widthBytes = (width + 7) / 8;
    const int offset = (width - columns) / 2;
    const auto rowBytes = static_cast<std::size_t>(columns) * sizeof(QRgb);
    QByteArray data{qsizetype{widthBytes} * rows, Qt::Uninitialized};
    std::vector<uchar> dots(static_cast<std::size_t>(widthBytes) * 8, 0);
    int lastWithContent = -1;
    bool rowHasContent = false;
    for (int y = 0; y < rows; ++y) {
        char* packed = data.data() + qsizetype{widthBytes} * y;
        const auto* pixels = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        // Most of a receipt is blank paper and rules, row after row the same.
        if (y > 0 && std::memcmp(pixels, colour.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(packed, packed - widthBytes, static_cast<std::size_t>(widthBytes));
        } else {
            uchar* row = dots.data() + offset;
            unsigned anyContent = 0;
            for (int x = 0; x < columns; ++x) {
                const unsigned luminance = luminanceThousandths(pixels[x]);
                row[x] = printed.holds(luminance);
                anyContent |= unsigned{content.holds(luminance)};
            }
            rowHasContent = anyContent != 0;
            for (int index = 0; index < widthBytes; ++index)
                packed[index] = packFlags(dots.data() + index * 8);
        }
        if (rowHasContent)
            lastWithContent = y;
    }

    const int height = lastWithContent + 1 + trailingRowsKept;
    if (lastWithContent < 0 || height >= rows)
        return {data, widthBytes, rows};
    data.truncate(qsizetype{widthBytes} * height);
    return {data, widthBytes, height};
}

} // namespace vantrel::printer
