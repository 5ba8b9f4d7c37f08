#pragma once

#include "features/printer/data/encoding/receipt_encoder_isolate.h"
#include "features/printer/layouts/print_block.h"

namespace vantrel::printer {

/// Turns layouts into what printers take, and keeps the store's logo ready for them.
class PrintRenderer {
public:
    using Log = std::function<void(const QString&)>;

    /// `log` receives the lines for the printer log.
    explicit PrintRenderer(Log log);

    /// The ESC/POS job for `view`, as long as its content and under the cached logo. Empty on any failure.
    Task<QByteArray> generateImageCommands(PrintBlock view, bool openDrawer = false);

    /// The picture for `encodeTsplLabel`; nothing when the label has no pixels.
    std::optional<QImage> captureLabel(const PrintBlock& label) const;

    /// From now on every job carries this logo; bytes that are no picture clear it. Never throws.
    void preloadLogo(const QByteArray& bytes);

    /// Starts the worker, so that the first receipt does not wait for it. Never throws.
    Task<> warmUp();

private:
    Log log_;
    std::optional<EscPosRaster> logo_;
    quint64 logoKey_ = 0;
    ReceiptEncoderIsolate encoder_;
};

} // namespace vantrel::printer
