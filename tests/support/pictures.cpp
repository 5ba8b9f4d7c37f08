/*
 * Compares two pictures pixel by pixel and keeps the worst channel difference.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel::test {

int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            // Alpha is ignored. Colours (10, 20, 30) and (12, 15, 30) differ by 2, 5 and 0, which
            // gives 5.
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace vantrel::test
