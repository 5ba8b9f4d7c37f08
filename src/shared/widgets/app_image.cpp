/*
 * Paints a picture from a URL into a box, scaled and cut to that box's device pixels. Each paint
 * asks the shared `ImageCache` for the picture; while it is still loading, the paint leaves
 * instructions for cutting it on arrival. Both that path and painting itself store cuts in
 * `QPixmapCache` under the same key, so a later paint finds the finished cut and only copies it.
 */
#include "shared/widgets/app_image.h"

#include "shared/kit/canvas.h"
#include "shared/kit/painting.h"
#include "shared/navigation/bloc_scope.h"
#include "shared/widgets/image_cache.h"

#include <QPixmapCache>

namespace vantrel {
namespace {

/// What tells one cut of a picture from another, but the picture itself.
QString cutName(QSize pixels, double radius, const AppImage::Options& options)
{
    // The language is part of the name, so a cut made under one reading direction is not reused
    // under the other.
    return QString::asprintf("%d %d %d %g %d %d", pixels.width(), pixels.height(), int(options.fit), radius,
                             int(options.corners), Look::current().isArabic());
}

QString fittedKey(const QPixmap& source, const QString& cut)
{
    // `cacheKey` differs for different pixmap contents, so a picture loaded anew does not find the
    // cut of an old one.
    return QString::asprintf("image %lld ", source.cacheKey()) + cut;
}

/// Scaled and cut to its box. It paints on no screen, so a worker may make it.
QImage cutOut(const QImage& source, QSize pixels, double radius, ImageFit fit, Sides corners)
{
    const auto mode = fit == ImageFit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QImage scaled = source.scaled(pixels, mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    const QRect area{{}, pixels};
    QRect placed = scaled.rect();
    // With cover, a 400x200 picture for a 100x100 box becomes 200x100 and is placed at x = -50,
    // losing 50 pixels on each side.
    placed.moveCenter(area.center());

    QImage result{pixels, QImage::Format_ARGB32_Premultiplied};
    result.fill(Qt::transparent);
    QPainter painter{&result};
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is painted as a brush, which tiles from its origin; without this line a centred
    // picture would be shifted and wrap round.
    painter.setBrushOrigin(placed.topLeft());
    // The intersection makes the rounding follow the picture where it is smaller than the box, and
    // keeps the brush from repeating into the margins.
    painter.fillPath(roundedPath(placed & area, radius, corners), scaled);
    painter.end();
    return result;
}

QPixmap keepFitted(const QString& key, const QImage& cut, double pixelRatio)
{
    QPixmap result = QPixmap::fromImage(cut);
    result.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

/// Scaled and cut to its box once, so that scrolling only copies pixels.
QPixmap fitted(const QPixmap& source, QSize pixels, double pixelRatio, double radius, const AppImage::Options& options)
{
    const QString key = fittedKey(source, cutName(pixels, radius, options));
    // The cache may drop entries at any time, so a miss here simply cuts the picture again on this
    // thread.
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;
    return keepFitted(key, cutOut(source.toImage(), pixels, radius, options.fit, options.corners), pixelRatio);
}

/// A picture still on its way is cut to the box it is asked for in as it arrives, off this thread.
ImageCache::Preparation cutOnArrival(QSize pixels, double pixelRatio, double radius, const AppImage::Options& options)
{
    const QString cut = cutName(pixels, radius, options);
    return {
        .key = cut,
        .make = [=, fit = options.fit, corners = options.corners](
                    const QImage& picture) { return cutOut(picture, pixels, radius, fit, corners); },
        .keep = [=](const QPixmap& picture,
                    const QImage& made) { keepFitted(fittedKey(picture, cut), made, pixelRatio); },
    };
}

} // namespace

AppImage::AppImage(Options options)
    : Node(Canvas{[options](QPainter& painter, const QRectF& area) { paint(painter, area, options); }})
{}

void AppImage::paint(QPainter& painter, const QRectF& area, const Options& options)
{
    const QRect box = area.toRect();
    if (box.isEmpty())
        return;
    const QString url = options.url();
    const double pixelRatio = painter.device()->devicePixelRatio();
    const QSize pixels = box.size() * pixelRatio;
    const double radius = options.borderRadius.px() * pixelRatio;
    // Starts as failed, so an empty URL goes straight to the fallback.
    ImageCache::Picture picture{.failed = true};
    if (!url.isEmpty()) {
        auto& pictures = BlocScope::of<ImageCache>();
        picture = pictures.lookUp(url, options.cacheWidth);
        if (picture.pixmap.isNull() && !picture.failed)
            pictures.prepareOnArrival(url, options.cacheWidth, cutOnArrival(pixels, pixelRatio, radius, options));
    }

    if (!picture.pixmap.isNull()) {
        painter.drawPixmap(box.topLeft(), fitted(picture.pixmap, pixels, pixelRatio, radius, options));
    } else if (picture.failed && options.fallback) {
        options.fallback(painter, area);
    } else if (picture.failed || options.showPlaceholder) {
        // A picture still loading gets the plain fill without an icon, or nothing when
        // `showPlaceholder` is off.
        paintDecoration(painter, area,
                        {.fill = AppColors::subtleBg, .radius = options.borderRadius, .corners = options.corners});
        if (picture.failed)
            paintIcon(painter, area, options.fallbackIcon, options.fallbackIconSize, AppColors::labelColor);
    }
}

std::optional<QString> AppImage::stableCacheKey(const QString& url)
{
    // Only a signed URL gets a key: "a.png?X-Amz-Signature=1" gives "a.png", so newly signed links
    // to one picture share it. Other queries may select different pictures and give nothing.
    const qsizetype query = url.indexOf('?');
    if (query < 0 || url.indexOf(u"X-Amz-Signature=", query) < 0)
        return std::nullopt;
    return url.left(query);
}

} // namespace vantrel
