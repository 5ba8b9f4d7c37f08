#pragma once

#include "features/printer/domain/printer_device.h"
#include "shared/kit/node.h"

namespace vantrel::settings {

/// In saved order. A binding that reads this follows it.
QList<printer::PrinterDeviceEntity> kitchenPrinters();

/// A card for each kitchen printer, or a word that there is none.
struct KitchenPrinterCards : Node {
    KitchenPrinterCards();
};

} // namespace vantrel::settings
