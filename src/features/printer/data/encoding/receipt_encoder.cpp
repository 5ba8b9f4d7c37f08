#include "features/printer/data/encoding/receipt_encoder.h"

#include "features/printer/data/encoding/grey_image.h"

namespace vantrel::printer {
namespace {

QByteArray resetCommand()
{
    return QByteArray::fromHex("1B40");
}

QByteArray feedAndCutCommands()
{
    return QByteArray::fromHex("1B6404 0A0A0A0A0A 1D5630");
}

QByteArray rasterCommands(const std::optional<EscPosRaster>& logo, const EscPosRaster& body)
{
    if (!logo)
        return body.toCommand();
    if (logo->widthBytes == body.widthBytes && logo->heightDots + body.heightDots <= maxRasterRows)
        return logo->stack(body).toCommand();
    return logo->toCommand() + body.toCommand();
}

} // namespace

QByteArray encodeReceiptImageCommands(const ReceiptEncodeJob& job)
{
    QImage image = job.image.isNull() ? QImage::fromData(job.encoded) : job.image;
    if (!image.isNull() && image.width() != job.targetWidth)
        image = image.scaledToWidth(job.targetWidth, Qt::SmoothTransformation);
    if (image.isNull())
        return {};

    const QImage grey = trimTrailingWhitespace(adjustTone(toGrey(image), job.brightness, job.contrast));
    return resetCommand() + (job.openDrawer ? drawerPulseCommands() : QByteArray{}) +
           rasterCommands(job.logo, packGsv0Raster(grey, paperDots)) + feedAndCutCommands();
}

QByteArray drawerPulseCommands()
{
    return QByteArray::fromHex("1B70303330 1B70313330");
}

QByteArray withoutDrawerPulses(QByteArray commands)
{
    if (commands.startsWith(resetCommand() + drawerPulseCommands()))
        commands.remove(resetCommand().size(), drawerPulseCommands().size());
    return commands;
}

} // namespace vantrel::printer
