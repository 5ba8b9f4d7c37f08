#pragma once

#include "features/printer/data/encoding/esc_pos_raster.h"

#include <optional>

namespace vantrel::printer {

/// Everything the encoder needs, so that it can run on any thread.
struct ReceiptEncodeJob {
    QImage image;
    /// A picture file, read only when `image` is null.
    QByteArray encoded;
    int targetWidth = 500;
    std::optional<EscPosRaster> logo;
    double contrast = 1.5;
    double brightness = 1.1;
    bool openDrawer = false;
};

/// Reset, drawer pulses when asked for, the picture under its logo, feed and cut. Empty when there is no picture.
QByteArray encodeReceiptImageCommands(const ReceiptEncodeJob& job);

/// The pulses for pin 2 and pin 5.
QByteArray drawerPulseCommands();

/// The same job without the pulses at its start: what is safe to print later, with nobody at the till.
QByteArray withoutDrawerPulses(QByteArray commands);

} // namespace vantrel::printer
