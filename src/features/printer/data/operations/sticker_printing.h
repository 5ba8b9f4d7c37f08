#pragma once

#include "features/printer/data/encoding/print_renderer.h"
#include "features/printer/data/transports/printer_transports.h"

#include <QImage>

namespace vantrel::printer {

/// Labels, on all label printers at once. They are never queued, and nothing here throws.
class StickerPrinting {
public:
    StickerPrinting(PrinterRegistry& registry, PrinterTransports& transports, PrintRenderer& renderer)
        : registry_(registry), transports_(transports), renderer_(renderer)
    {}

    /// The sample label.
    Task<bool> printSticker();

private:
    Task<bool> printStickerLabel(QList<PrinterDeviceModel> printers, QImage label);

    PrinterRegistry& registry_;
    PrinterTransports& transports_;
    PrintRenderer& renderer_;
};

} // namespace vantrel::printer
