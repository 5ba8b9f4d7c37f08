/*
 * Times a ten-item receipt twice: from building its template to the encoded printer commands, and
 * the encoding alone on an image captured beforehand.
 */
#include "bench.h"

#include "features/printer/data/encoding/receipt_encoder.h"
#include "features/printer/layouts/capture.h"
#include "support/sample_receipt.h"

#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vantrel;
using namespace vantrel::printer;

VANTREL_BENCH(printing)
{
    const ReceiptData data = test::sampleReceipt("ar", 10);
    const auto capture = [&] { return captureView(buildReceiptTemplate(data, false)); };
    const auto encode = [](const QImage& image) {
        // Keeps the compiler from dropping an encoding whose result nobody reads.
        benchmark::DoNotOptimize(encodeReceiptImageCommands({.image = image, .openDrawer = true}));
    };
    bench::report("receipt_ms", bench::meanMilliseconds([&] { encode(capture()); }), "ms", 30);

    // Ink in the last row leaves nothing to trim.
    QImage inked = capture().copy(0, 0, receiptWidth, 2000);
    // The painter is a temporary, so painting has ended before the image is encoded. Row 1999 is
    // the last of 2000.
    QPainter{&inked}.fillRect(0, 1999, receiptWidth, 1, Qt::black);
    bench::report("encode_ms", bench::meanMilliseconds([&] { encode(inked); }), "ms", 1);
}
