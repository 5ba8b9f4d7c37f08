#include "features/printer/data/encoding/print_renderer.h"

#include "features/printer/data/encoding/logo_raster.h"
#include "features/printer/layouts/blocks.h"
#include "features/printer/layouts/capture.h"

namespace vantrel::printer {
namespace {

QString sizeText(const QImage& image)
{
    return QString{"%1x%2"}.arg(image.width()).arg(image.height());
}

} // namespace

PrintRenderer::PrintRenderer(Log log) : log_(std::move(log)) {}

Task<QByteArray> PrintRenderer::generateImageCommands(PrintBlock view, bool openDrawer)
{
    try {
        log_("🖼️ Capturing widget screenshot...");
        const QImage image = captureView(view);
        if (image.isNull()) {
            log_("❌ Capture produced no pixels");
            co_return QByteArray{};
        }
        log_(QString{"🖼️ Screenshot captured: %1 bytes (%2 raw)"}.arg(image.sizeInBytes()).arg(sizeText(image)));
        if (image.height() == maxCaptureRows)
            log_(QString{"⚠️ Content beyond %1 rows is not printed"}.arg(maxCaptureRows));

        const QByteArray commands = co_await encoder_.encode({.image = image, .logo = logo_, .openDrawer = openDrawer});
        if (commands.isEmpty())
            log_("❌ Failed to encode receipt image (decode/encode empty)");
        else
            log_(QString{"✅ ESC/POS commands generated off-thread: %1 bytes total"}.arg(commands.size()));
        co_return commands;
    } catch (const std::exception& error) {
        log_(QString{"❌ _generateImageCommands error: "} + error.what());
        co_return QByteArray{};
    }
}

std::optional<QImage> PrintRenderer::captureLabel(const PrintBlock& label) const
{
    const QImage image = captureView(label, labelSize.width());
    if (image.isNull()) {
        log_("❌ Label capture produced no pixels");
        return std::nullopt;
    }
    log_("🏷️ Label captured: " + sizeText(image));
    return image;
}

void PrintRenderer::preloadLogo(const QByteArray& bytes)
{
    const quint64 key = logoCacheKey(bytes);
    if (logo_ && key == logoKey_)
        return;
    logo_.reset();
    try {
        const QImage picture = QImage::fromData(bytes);
        if (picture.isNull()) {
            log_(QString{"❌ preloadLogo: %1 bytes did NOT decode as an image — receipts will print with no logo"}.arg(
                bytes.size()));
            return;
        }
        logo_ = logoRaster(picture);
        logoKey_ = key;
        log_(QString{"✅ Logo pre-cached: %1 raster bytes, %2 rows"}.arg(logo_->data.size()).arg(logo_->heightDots));
    } catch (const std::exception& error) {
        log_(QString{"❌ preloadLogo error: %1 — receipts will print with no logo"}.arg(error.what()));
    }
}

Task<> PrintRenderer::warmUp()
{
    try {
        co_await encoder_.encode({.encoded = captureViewAsPng(blocks::gap(8), 8)});
    } catch (const std::exception& error) {
        debugPrint(QString{"The receipt encoder did not warm up: "} + error.what());
    }
}

} // namespace vantrel::printer
