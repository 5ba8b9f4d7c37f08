/*
 * Prints a sample label in three steps: choose the printers that take TSPL, capture the label as
 * an image, and send its encoded program to each of them. The first two steps can end the run with
 * false before anything is sent.
 */
#include "features/printer/data/operations/sticker_printing.h"

#include "features/printer/data/encoding/tspl_label.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/domain/test_prints.h"

namespace vantrel::printer {

Task<bool> StickerPrinting::printSticker()
{
    const StickerLabel sample = testSticker();
    printerLog("🏷️ printSticker started | customer: ", sample.customerName, " | product: ", sample.productName);

    // A built-in printer does not speak the label language.
    QList<PrinterDeviceModel> printers = registry_.printersFor(PrinterRole::sticker);
    printers.removeIf([](const auto& printer) { return printer.type == PrinterType::sunmi; });
    if (printers.isEmpty()) {
        printerLog("❌ printSticker: no sticker printer registered");
        co_return false;
    }

    try {
        const std::optional<QImage> label = renderer_.captureLabel(buildStickerLabel(sample));
        // Without a picture the right side is not evaluated, so nothing is encoded or sent and the
        // answer is false.
        co_return label&& co_await printStickerLabel(printers, *label);
    } catch (const std::exception& error) {
        printerLog("❌ printSticker error: ", error);
        co_return false;
    }
}

Task<bool> StickerPrinting::printStickerLabel(QList<PrinterDeviceModel> printers, QImage label)
{
    // Encoded once, since the program depends on the label and not on the printer.
    const QByteArray program = encodeTsplLabel(label);
    std::vector<Task<bool>> sends;
    for (const PrinterDeviceModel& printer : printers)
        sends.push_back(transports_.sendToDevice(printer, program));

    // One printer that takes the label is enough for true.
    const bool taken = co_await anySucceeds(std::move(sends));
    printerLog(taken ? "✅ printSticker complete" : "❌ printSticker: no sticker printer took the label");
    co_return taken;
}

} // namespace vantrel::printer
