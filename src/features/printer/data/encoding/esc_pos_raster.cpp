#include "features/printer/data/encoding/esc_pos_raster.h"

#include "features/printer/data/encoding/grey_image.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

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

/// Sets `dots[x]` to 1 where pixel x prints, and says whether any pixel is content.
[[gnu::always_inline]] inline bool markDots(const QRgb* pixels, int columns, uchar* dots, LuminanceSpan printed,
                                            LuminanceSpan content)
{
    unsigned anyContent = 0;
    for (int x = 0; x < columns; ++x) {
        const unsigned luminance = luminanceThousandths(pixels[x]);
        dots[x] = printed.holds(luminance);
        anyContent |= unsigned{content.holds(luminance)};
    }
    return anyContent != 0;
}

using RowMarker = bool (*)(const QRgb*, int, uchar*, LuminanceSpan, LuminanceSpan);

bool markDotsPlain(const QRgb* pixels, int columns, uchar* dots, LuminanceSpan printed, LuminanceSpan content)
{
    return markDots(pixels, columns, dots, printed, content);
}

#if defined(__x86_64__) || defined(__i386__)
/// The same loop in AVX. Painting can leave the upper halves of the vector registers in use on its thread, and from
/// then on the plain SSE loop runs up to three times slower, until something clears them; AVX code does not care, and
/// reads eight pixels a step.
[[gnu::target("avx2")]] bool markDotsWide(const QRgb* pixels, int columns, uchar* dots, LuminanceSpan printed,
                                          LuminanceSpan content)
{
    return markDots(pixels, columns, dots, printed, content);
}

/// AVX2, on a system that keeps the upper halves of the vector registers.
bool hasAvx2()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
        return false;
    unsigned enabled = 0, high = 0;
    asm("xgetbv" : "=a"(enabled), "=d"(high) : "c"(0));
    return (enabled & 6) == 6 && __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_AVX2) != 0;
}
#endif

RowMarker rowMarker()
{
#if defined(__x86_64__) || defined(__i386__)
    if (hasAvx2())
        return markDotsWide;
#endif
    return markDotsPlain;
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
    static const RowMarker markRow = rowMarker();
    int lastWithContent = -1;
    bool rowHasContent = false;
    for (int y = 0; y < rows; ++y) {
        char* packed = data.data() + qsizetype{widthBytes} * y;
        const auto* pixels = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        // Most of a receipt is blank paper and rules, row after row the same.
        if (y > 0 && std::memcmp(pixels, colour.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(packed, packed - widthBytes, static_cast<std::size_t>(widthBytes));
        } else {
            rowHasContent = markRow(pixels, columns, dots.data() + offset, printed, content);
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
