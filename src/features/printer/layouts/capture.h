#pragma once

#include "features/printer/layouts/print_block.h"

#include <QImage>

namespace vantrel::printer {

inline constexpr int receiptWidth = 500;
inline constexpr int maxCaptureRows = 40'000;
inline constexpr QSize labelSize{320, 240};

/// Paints `view` on white, `width` dots wide and as high as its content, up to `maxCaptureRows`. The page runs right
/// to left unless the view sets a direction. Null for a view with nothing in it.
QImage captureView(const PrintBlock& view, int width = receiptWidth, int pixelRatio = 1);

/// The same as PNG bytes, for printers that take a picture. Throws when the view has nothing in it.
QByteArray captureViewAsPng(const PrintBlock& view, int width, int pixelRatio = 1);

} // namespace vantrel::printer
