#include "shared/kit/icons.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace vantrel {
namespace {

struct Drawing {
    bool followsDirection;
    const char* shapes;
};

constexpr Drawing drawings[] = {
    {false, ""},
#include <material_icon_drawings.inc>
};

} // namespace

QPixmap iconPixmap(Icons icon, int size, QColor color, Qt::LayoutDirection direction, double pixelRatio)
{
    const Drawing& drawing = drawings[static_cast<int>(icon)];
    const bool mirrored = drawing.followsDirection && direction == Qt::RightToLeft;
    const int side = std::max(qRound(size * pixelRatio), 1);
    const QString key = QString::asprintf("icon %d %d %d %x %d", int(icon), size, side, color.rgba(), mirrored);
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;

    QPixmap pixmap{side, side};
    pixmap.fill(Qt::transparent);
    QPainter painter{&pixmap};
    if (mirrored)
        painter.setTransform({-1, 0, 0, 1, double(side), 0});
    QSvgRenderer{R"(<svg viewBox="0 0 24 24">)" + QByteArray{drawing.shapes} + "</svg>"}.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();

    pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace vantrel
