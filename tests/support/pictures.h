#pragma once

#include <QImage>

namespace vantrel::test {

/// The largest difference of one colour channel between two pictures of the same size, from 0 to 255.
int largestDifference(const QImage& one, const QImage& other);

} // namespace vantrel::test
