#include "shared/kit/icons.h"
#include "runtime/per_thread.h"

#include <QHash>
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

/// An icon as drawn once, in a size, a colour and a direction.
struct DrawnIcon {
    int icon = 0;
    int size = 0;
    int side = 0;
    double pixelRatio = 1;
    QRgb color = 0;
    bool mirrored = false;

    bool operator==(const DrawnIcon&) const = default;
};

size_t qHash(const DrawnIcon& drawn, size_t seed = 0)
{
    return qHashMulti(seed, drawn.icon, drawn.size, drawn.side, drawn.pixelRatio, drawn.color, drawn.mirrored);
}

/// Icons drawn, so many as a few screens show. A screen paints dozens on every frame, so finding one costs no text key.
constexpr qsizetype keptIcons = 400;

} // namespace

QPixmap iconPixmap(Icons icon, int size, QColor color, Qt::LayoutDirection direction, double pixelRatio)
{
    const Drawing& drawing = drawings[static_cast<int>(icon)];
    const bool mirrored = drawing.followsDirection && direction == Qt::RightToLeft;
    const int side = std::max(qRound(size * pixelRatio), 1);
    // The pixmaps stay in Qt's cache, which may drop them and goes with the application. Per thread, as that cache
    // keeps nothing for another thread than the window's.
    auto& kept = perThread<QHash<DrawnIcon, QPixmapCache::Key>, struct IconsKept>();
    const DrawnIcon drawn{.icon = static_cast<int>(icon),
                          .size = size,
                          .side = side,
                          .pixelRatio = pixelRatio,
                          .color = color.rgba(),
                          .mirrored = mirrored};
    if (const auto found = kept.constFind(drawn); found != kept.cend()) {
        if (QPixmap cached; QPixmapCache::find(*found, &cached))
            return cached;
    }
    if (kept.size() >= keptIcons) {
        for (const QPixmapCache::Key& key : std::as_const(kept))
            QPixmapCache::remove(key);
        kept.clear();
    }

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
    kept.insert(drawn, QPixmapCache::insert(pixmap));
    return pixmap;
}

} // namespace vantrel
