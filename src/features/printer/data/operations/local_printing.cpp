/*
 * Captures a view as PNG and passes it to the host over a message channel, with failures turned
 * into false.
 */
#include "features/printer/data/operations/local_printing.h"

#include "features/printer/data/transports/host_reply.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/layouts/capture.h"

namespace vantrel::printer {

Task<bool> LocalPrinting::localPrint(PrintBlock view, int width)
{
    printerLog("🖨️ localPrint started");
    try {
        const QVariantMap arguments{{"bytes", captureViewAsPng(view, width, /*pixelRatio=*/2)}};
        const QVariant reply = co_await channels_.invoke("vantrel/local_print", "printImage", arguments);
        printerLog("✅ localPrint result: ", reply.isNull() ? QString{"null"} : reply.toString());
        // A call that returns without an exception is not yet a success; the reply decides.
        co_return isTrue(reply);
    } catch (const std::exception& error) {
        printerLog("❌ localPrint error: ", error);
        co_return false;
    }
}

} // namespace vantrel::printer
