#pragma once

#include "features/printer/data/encoding/esc_pos_raster.h"

namespace vantrel::printer {

/// 300 dots wide, dithered and centred on the paper. Throws for a picture too tall or too flat to print at that width.
EscPosRaster logoRaster(const QImage& logo);

/// The 32-bit FNV-1a hash of the bytes, XOR their count.
quint64 logoCacheKey(const QByteArray& bytes);

} // namespace vantrel::printer
