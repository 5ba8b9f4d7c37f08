#include "shared/widgets/app_image.h"

#include "shared/kit/canvas.h"
#include "shared/kit/painting.h"
#include "shared/navigation/bloc_scope.h"
#include "shared/widgets/image_cache.h"

#include <QPixmapCache>

namespace vantrel {
namespace {

/// Scaled and cut to its box once, so that scrolling only copies pixels.
QPixmap fitted(const QPixmap& source, QSize box, double pixelRatio, const AppImage::Options& options)
{
    const QSize pixels = box * pixelRatio;
    const double radius = options.borderRadius.px() * pixelRatio;
    const QString key =
        QString::asprintf("image %lld %d %d %d %g %d %d", source.cacheKey(), pixels.width(), pixels.height(),
                          int(options.fit), radius, int(options.corners), Look::current().isArabic());
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;

    const auto mode = options.fit == ImageFit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QPixmap scaled = source.scaled(pixels, mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    const QRect area{{}, pixels};
    QRect placed = scaled.rect();
    placed.moveCenter(area.center());

    QPixmap result{pixels};
    result.fill(Qt::transparent);
    QPainter painter{&result};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrushOrigin(placed.topLeft());
    painter.fillPath(roundedPath(placed & area, radius, options.corners), scaled);
    painter.end();
    result.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, result);
    return result;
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
    const auto picture = url.isEmpty() ? ImageCache::Picture{.failed = true}
                                       : BlocScope::of<ImageCache>().lookUp(url, options.cacheWidth);

    if (!picture.pixmap.isNull()) {
        painter.drawPixmap(box.topLeft(),
                           fitted(picture.pixmap, box.size(), painter.device()->devicePixelRatio(), options));
    } else if (picture.failed && options.fallback) {
        options.fallback(painter, area);
    } else if (picture.failed || options.showPlaceholder) {
        paintDecoration(painter, area,
                        {.fill = AppColors::subtleBg, .radius = options.borderRadius, .corners = options.corners});
        if (picture.failed)
            paintIcon(painter, area, options.fallbackIcon, options.fallbackIconSize, AppColors::labelColor);
    }
}

std::optional<QString> AppImage::stableCacheKey(const QString& url)
{
    const qsizetype query = url.indexOf('?');
    if (query < 0 || url.indexOf(u"X-Amz-Signature=", query) < 0)
        return std::nullopt;
    return url.left(query);
}

} // namespace vantrel
