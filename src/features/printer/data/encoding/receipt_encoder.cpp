/*
 * Builds one ESC/POS job from a picture, which is decoded if need be, scaled, packed into a
 * raster, joined with the logo and framed by fixed commands. The pulses sit directly after the
 * reset, and withoutDrawerPulses finds them only in that place, so the two must change together.
 */
#include "features/printer/data/encoding/receipt_encoder.h"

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
    // One raster needs equal widths and a row total within the limit; otherwise two are sent in
    // turn.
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
    // Also catches undecodable bytes and a target width of zero or less, for which scaling gives a
    // null image.
    if (image.isNull())
        return {};

    // One buffer: the picture is most of the job, and each joining would copy it again.
    const QByteArray raster = rasterCommands(job.logo, packTonedRaster(image, job.brightness, job.contrast, paperDots));
    QByteArray commands = resetCommand();
    commands.reserve(raster.size() + 64);
    if (job.openDrawer)
        commands += drawerPulseCommands();
    commands += raster;
    commands += feedAndCutCommands();
    return commands;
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
