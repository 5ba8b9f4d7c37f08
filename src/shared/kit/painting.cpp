#include "shared/kit/painting.h"

#include "core/theme/look.h"

#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {
namespace {

QRectF grown(const QRectF& area, double by)
{
    return area.adjusted(-by, -by, by, by);
}

/// A strip of `thickness` along one side.
QRectF edgeOf(const QRectF& area, Sides side, double thickness)
{
    switch (side) {
    case Sides::top: return {area.left(), area.top(), area.width(), thickness};
    case Sides::bottom: return {area.left(), area.bottom() - thickness, area.width(), thickness};
    case Sides::start: return mirrored({area.left(), area.top(), thickness, area.height()}, area);
    case Sides::end: return mirrored({area.right() - thickness, area.top(), thickness, area.height()}, area);
    case Sides::all: break;
    }
    return area;
}

QBrush fillOf(const QRectF& area, const Decoration& decoration)
{
    if (!decoration.gradientTo)
        return decoration.fill().resolve();
    const bool arabic = Look::current().isArabic();
    QLinearGradient gradient{arabic ? area.topRight() : area.topLeft(),
                             arabic ? area.bottomLeft() : area.bottomRight()};
    gradient.setStops({{0, decoration.fill().resolve()}, {1, decoration.gradientTo->resolve()}});
    return gradient;
}

/// One-pixel rings that fade outwards; the innermost reach in under the box as far as it is offset.
struct ShadowRings {
    QColor color;
    double radius;
    int outwards;
    int inwards;
};

/// In pixels. Larger ones would push the pictures out of the cache.
constexpr int largestKeptPicture = 60'000;

void paintRings(QPainter& painter, const QRectF& cast, const ShadowRings& rings)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int step = -rings.inwards; step < rings.outwards; ++step) {
        const double strength = std::min((1 - double(step) / rings.outwards) / 2, 1.0);
        QColor tone = rings.color;
        tone.setAlphaF(static_cast<float>(rings.color.alphaF() * std::min(2 * strength * strength, 1.0)));
        QPainterPath ring = roundedPath(grown(cast, step + 1), rings.radius + step + 1);
        ring.addPath(roundedPath(grown(cast, step), rings.radius + step));
        painter.fillPath(ring, tone);
    }
}

/// Drawn once: a toast's shadow is painted for every frame of its slide, on every tap of a dish.
QPixmap keptShadow(QSize size, double pixelRatio, const ShadowRings& rings)
{
    const QString key = QString::asprintf("shadow %d %d %g %x %g %d %d", size.width(), size.height(), pixelRatio,
                                          rings.color.rgba(), rings.radius, rings.outwards, rings.inwards);
    if (QPixmap kept; QPixmapCache::find(key, &kept))
        return kept;

    QPixmap shadow{size * pixelRatio};
    shadow.setDevicePixelRatio(pixelRatio);
    shadow.fill(Qt::transparent);
    QPainter painter{&shadow};
    paintRings(painter, grown(QRectF{{}, size}, -rings.outwards), rings);
    painter.end();
    QPixmapCache::insert(key, shadow);
    return shadow;
}

void paintSurface(QPainter& painter, const QRectF& area, const Decoration& decoration)
{
    const double radius = decoration.radius().px();
    painter.setRenderHint(QPainter::Antialiasing);
    if (const QBrush fill = fillOf(area, decoration); fill.color().alpha() > 0) {
        if (radius > 0)
            painter.fillPath(roundedPath(area, radius, decoration.corners), fill);
        else
            painter.fillRect(area, fill);
    }

    const QColor border = decoration.border().resolve();
    const double width = decoration.borderWidth().px();
    if (border.alpha() == 0 || width <= 0)
        return;
    if (decoration.borderSides != Sides::all) {
        painter.fillRect(edgeOf(area, decoration.borderSides, width), border);
        return;
    }
    // Filled, not stroked: a thin stroke is uneven round the corners.
    QPainterPath ring = roundedPath(area, radius, decoration.corners);
    ring.addPath(roundedPath(grown(area, -width), radius - width, decoration.corners));
    painter.fillPath(ring, border);
}

/// A fill and border of one size, drawn once.
QPixmap keptSurface(QSizeF size, double pixelRatio, const Decoration& decoration)
{
    const QString key =
        QString::asprintf("surface %g %g %g %x %x %g %g %d %d %d", size.width(), size.height(), pixelRatio,
                          decoration.fill().resolve().rgba(), decoration.border().resolve().rgba(),
                          decoration.borderWidth().px(), decoration.radius().px(), int(decoration.borderSides),
                          int(decoration.corners), int(Look::current().isArabic()));
    if (QPixmap kept; QPixmapCache::find(key, &kept))
        return kept;

    QPixmap surface{(size * pixelRatio).toSize()};
    surface.setDevicePixelRatio(pixelRatio);
    surface.fill(Qt::transparent);
    QPainter painter{&surface};
    paintSurface(painter, QRectF{{}, size}, decoration);
    painter.end();
    QPixmapCache::insert(key, surface);
    return surface;
}

} // namespace

QPainterPath roundedPath(const QRectF& area, double radius, Sides corners)
{
    radius = std::clamp(radius, 0.0, std::max(std::min(area.width(), area.height()) / 2, 0.0));
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    if (corners == Sides::all)
        return path;

    static constexpr Sides opposite[] = {Sides::all, Sides::bottom, Sides::top, Sides::end, Sides::start};
    QPainterPath squared;
    squared.addRect(edgeOf(area, opposite[static_cast<int>(corners)], radius));
    return path.united(squared);
}

void paintDecoration(QPainter& painter, const QRectF& area, const Decoration& decoration)
{
    const double radius = decoration.radius().px();
    const QRectF onDevice = painter.deviceTransform().mapRect(area);
    const bool wholePixels =
        painter.deviceTransform().type() <= QTransform::TxTranslate && onDevice == QRectF{onDevice.toRect()};
    // Rasterising a rounded outline is most of a tile's paint, and a grid repaints the same card many times over.
    if (radius > 0 && !decoration.gradientTo && wholePixels &&
        onDevice.width() * onDevice.height() <= largestKeptPicture) {
        painter.setRenderHint(QPainter::Antialiasing);
        return painter.drawPixmap(area.topLeft(),
                                  keptSurface(area.size(), painter.device()->devicePixelRatio(), decoration));
    }
    paintSurface(painter, area, decoration);
}

void paintShadow(QPainter& painter, const QRectF& area, const Decoration& decoration)
{
    const QColor color = decoration.shadow.color.resolve();
    if (color.alpha() == 0)
        return;
    const int reach = std::max(decoration.shadow.blur.rounded(), 1);
    const double radius = std::min(decoration.radius().px(), std::min(area.width(), area.height()) / 2);
    const QRectF cast = area.translated(0, decoration.shadow.offsetY.rounded());

    const ShadowRings rings{color, radius, reach, std::abs(decoration.shadow.offsetY.rounded())};

    const QRect whole = grown(cast, reach).toRect();
    const double pixelRatio = painter.device()->devicePixelRatio();
    if (whole.width() * whole.height() <= largestKeptPicture)
        return painter.drawPixmap(whole.topLeft(), keptShadow(whole.size(), pixelRatio, rings));

    // A large box: the rings along a straight side are the same all the way, so the shadow of a small box gives the
    // corners, and its middle row and column are stretched along the sides. Painting the rings of a card as long as
    // a report's table took longer than building the card.
    const int corner = reach + rings.inwards + static_cast<int>(std::ceil(radius)) + 1;
    if (whole.width() <= 2 * corner || whole.height() <= 2 * corner)
        return paintRings(painter, cast, rings);
    const QPixmap patch = keptShadow({2 * corner + 1, 2 * corner + 1}, pixelRatio, rings);
    const double ratio = patch.devicePixelRatio();
    struct Slice {
        int from;
        int length;
    };
    const std::array<Slice, 3> patchSlices{{{0, corner}, {corner, 1}, {corner + 1, corner}}};
    const std::array<Slice, 3> across{
        {{0, corner}, {corner, whole.width() - 2 * corner}, {whole.width() - corner, corner}}};
    const std::array<Slice, 3> down{
        {{0, corner}, {corner, whole.height() - 2 * corner}, {whole.height() - corner, corner}}};
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            // The middle lies under the box.
            if (column == 1 && row == 1)
                continue;
            const QRectF target{double(whole.left() + across[column].from), double(whole.top() + down[row].from),
                                double(across[column].length), double(down[row].length)};
            const QRectF source{patchSlices[column].from * ratio, patchSlices[row].from * ratio,
                                patchSlices[column].length * ratio, patchSlices[row].length * ratio};
            painter.drawPixmap(target, patch, source);
        }
    }
}

void paintIcon(QPainter& painter, const QRectF& area, Icons icon, Length size, Color color)
{
    if (icon == Icons::none)
        return;
    const int side = size.rounded();
    const QPoint corner{qRound(area.center().x() - side / 2.0), qRound(area.center().y() - side / 2.0)};
    const double pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(corner, iconPixmap(icon, side, color.resolve(), Look::current().direction(), pixelRatio));
}

void paintText(QPainter& painter, const QRectF& area, const QString& text, const TextStyle& style)
{
    TextBlock{text, style}.paint(painter, area, style.color().resolve());
}

QRectF mirrored(const QRectF& area, const QRectF& within)
{
    if (!Look::current().isArabic())
        return area;
    return {within.left() + within.right() - area.right(), area.top(), area.width(), area.height()};
}

} // namespace vantrel
