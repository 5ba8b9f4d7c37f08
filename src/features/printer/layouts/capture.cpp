/*
 * Turns a view into pixels: the layout decides the height, and the painter is scaled so that
 * blocks keep drawing in printer dots at any pixel ratio. Rows beyond the limit are cut off.
 */
#include "features/printer/layouts/capture.h"

#include "runtime/log.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace vantrel::printer {

QImage captureView(const PrintBlock& view, int width, int pixelRatio)
{
    const LaidBlock laid = view.layOut({.width = width});
    QImage image{QSize{width, std::min(laid.size.height(), maxCaptureRows)} * pixelRatio, QImage::Format_RGB32};
    // A view of no height gives a null image, which cannot be painted on.
    if (image.isNull())
        return {};
    image.fill(Qt::white);

    QPainter painter{&image};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelRatio, pixelRatio);
    laid.paintAt(painter, {0, 0});
    painter.end();
    return image;
}

QByteArray captureViewAsPng(const PrintBlock& view, int width, int pixelRatio)
{
    QBuffer png;
    // Saving a null image fails, so an empty view ends here.
    if (!captureView(view, width, pixelRatio).save(&png, "PNG"))
        throw Error{"Capture produced no pixels"};
    return png.data();
}

} // namespace vantrel::printer
