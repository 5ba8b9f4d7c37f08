#include "shared/kit/painting.h"

#include "core/theme/look.h"
#include "runtime/per_thread.h"

#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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
constexpr int largestKeptShadow = 60'000;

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

/// How far from a shadow's edge its rings and rounded corners reach: past it, along a straight side, every row or
/// column of the shadow is the same.
int cornerOf(const ShadowRings& rings)
{
    return rings.outwards + rings.inwards + static_cast<int>(std::ceil(rings.radius)) + 1;
}

struct Slice {
    int from;
    int length;
};

/// Along one side of a shadow `length` long, where a picture `patchLength` long is laid: as it is, or its corners as
/// they are and its middle stretched between them.
std::vector<std::pair<Slice, Slice>> slicesAlong(int length, int patchLength, int corner)
{
    if (length == patchLength)
        return {{{0, length}, {0, length}}};
    return {{{0, corner}, {0, corner}},
            {{corner, 1}, {corner, length - 2 * corner}},
            {{corner + 1, corner}, {length - corner, corner}}};
}

/// How long a kept run of a slice's one row or column is.
constexpr int runLength = 64;

/// The patch's one column at `column` repeated `runLength` times across, or its one row at `row` down: what a side of
/// the shadow is, a run at a time.
QPixmap keptRun(const QPixmap& patch, int column, int row)
{
    const bool across = column >= 0;
    const QString key = QString::asprintf("shadow run %llx %d %d", patch.cacheKey(), column, row);
    if (QPixmap kept; QPixmapCache::find(key, &kept))
        return kept;
    QPixmap run{across ? QSize{runLength, patch.height()} : QSize{patch.width(), runLength}};
    run.fill(Qt::transparent);
    QPainter painter{&run};
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect{{}, run.size()}, patch,
                       across ? QRect{column, 0, 1, patch.height()} : QRect{0, row, patch.width(), 1});
    painter.end();
    QPixmapCache::insert(key, run);
    return run;
}

/// Lays down `target`, a slice of the patch stretched along one side from its one pixel at `from`, as runs of that
/// pixel laid side by side: stretching blends each pixel several times slower than copying does. False, having painted
/// nothing, where the runs would not give the same pixels, off whole device pixels.
bool paintRuns(QPainter& painter, const QRectF& target, const QPixmap& patch, const QRectF& source)
{
    const QTransform& device = painter.deviceTransform();
    const bool across = source.width() == 1 && target.width() > 1;
    if (patch.devicePixelRatio() != 1 || device.type() > QTransform::TxTranslate ||
        device.dx() != std::floor(device.dx()) || device.dy() != std::floor(device.dy()) ||
        painter.testRenderHint(QPainter::SmoothPixmapTransform) ||
        (across ? target.height() != source.height() : target.width() != source.width() || source.height() != 1))
        return false;
    const QPixmap run = across ? keptRun(patch, static_cast<int>(source.left()), -1)
                               : keptRun(patch, -1, static_cast<int>(source.top()));
    const double length = across ? target.width() : target.height();
    for (double at = 0; at < length; at += runLength) {
        const double part = std::min<double>(runLength, length - at);
        if (across)
            painter.drawPixmap(QPointF{target.left() + at, target.top()}, run,
                               QRectF{0, source.top(), part, target.height()});
        else
            painter.drawPixmap(QPointF{target.left(), target.top() + at}, run,
                               QRectF{source.left(), 0, target.width(), part});
    }
    return true;
}

/// Lays `whole` down from the shadow picture of a box whose sides are straight for one pixel along each side that
/// `whole` is longer: its corners as they are, and its middle row or column stretched along the sides.
void paintSlices(QPainter& painter, const QRect& whole, const QPixmap& patch, int corner)
{
    const double ratio = patch.devicePixelRatio();
    const QSize patchSize = (QSizeF{patch.size()} / ratio).toSize();
    const auto across = slicesAlong(whole.width(), patchSize.width(), corner);
    const auto down = slicesAlong(whole.height(), patchSize.height(), corner);
    for (std::size_t column = 0; column < across.size(); ++column) {
        for (std::size_t row = 0; row < down.size(); ++row) {
            // The middle lies under the box.
            if (column == 1 && row == 1)
                continue;
            const auto& [fromX, toX] = across[column];
            const auto& [fromY, toY] = down[row];
            const QRectF target{double(whole.left() + toX.from), double(whole.top() + toY.from), double(toX.length),
                                double(toY.length)};
            const QRectF source{fromX.from * ratio, fromY.from * ratio, fromX.length * ratio, fromY.length * ratio};
            if ((column == 1 || row == 1) && paintRuns(painter, target, patch, source))
                continue;
            painter.drawPixmap(target, patch, source);
        }
    }
}

/// Drawn once: a toast's shadow is painted for every frame of its slide, on every tap of a dish.
QPixmap keptShadow(QSize size, double pixelRatio, const ShadowRings& rings)
{
    const QString key = QString::asprintf("shadow %d %d %g %x %g %d %d", size.width(), size.height(), pixelRatio,
                                          rings.color.rgba(), rings.radius, rings.outwards, rings.inwards);
    if (QPixmap kept; QPixmapCache::find(key, &kept))
        return kept;

    // A dialog, or a button that widens with its count, has a shadow of a new size each time: rather than painting its
    // rings afresh, it is copied from the shortest box's, which every size of that look shares. Between whole device
    // pixels the copy would blend differently from the rings, so those are painted.
    const int corner = cornerOf(rings);
    const int side = 2 * corner + 1;
    const QSize patchSize = size.boundedTo({side, side});
    const bool copied = patchSize != size && pixelRatio == std::floor(pixelRatio);
    const QPixmap patch = copied ? keptShadow(patchSize, pixelRatio, rings) : QPixmap{};

    QPixmap shadow{size * pixelRatio};
    shadow.setDevicePixelRatio(pixelRatio);
    shadow.fill(Qt::transparent);
    QPainter painter{&shadow};
    if (copied)
        paintSlices(painter, QRect{{}, size}, patch, corner);
    else
        paintRings(painter, grown(QRectF{{}, size}, -rings.outwards), rings);
    painter.end();
    QPixmapCache::insert(key, shadow);
    return shadow;
}

/// A rounded box of solid colours, for painting in bands.
struct BoxLook {
    QColor fill;
    QColor ring;
    double ringWidth = 0;
    double radius = 0;
    Sides corners = Sides::all;
};

/// `top` over the opaque `bottom`, as Qt blends them.
QColor laidOver(const QColor& top, const QColor& bottom)
{
    const int alpha = top.alpha();
    const auto channel = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
    return QColor{channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                  channel(top.blue(), bottom.blue())};
}

bool onWholePixels(const QRectF& area)
{
    const auto whole = [](double value) { return value == std::round(value); };
    return whole(area.left()) && whole(area.top()) && whole(area.right()) && whole(area.bottom());
}

/// A plain rectangle. One on whole device pixels comes out the same without antialiasing, and Qt then fills it
/// directly rather than passing each of its rows through the rasteriser, which costs a card's thin ring or a screen's
/// background many times more.
void fillPlain(QPainter& painter, const QRectF& area, const QBrush& brush)
{
    const QTransform& device = painter.deviceTransform();
    if (!painter.testRenderHint(QPainter::Antialiasing) || brush.style() != Qt::SolidPattern ||
        device.type() > QTransform::TxTranslate || !onWholePixels(device.mapRect(area))) {
        painter.fillRect(area, brush);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, brush);
    painter.setRenderHint(QPainter::Antialiasing);
}

/// One row of a box's ring side, `width` wide from `offset` within its first pixel, antialiased over the box's opaque
/// fill.
/// What `make` makes of `key`, made once on each thread, as a box may also be painted away from the window. When `most`
/// are kept, all are let go.
template <typename Made, typename Key, typename Make>
const Made& keptOnThisThread(const Key& key, qsizetype most, const Make& make)
{
    auto& kept = perThread<QHash<Key, Made>, Made>();
    auto found = kept.constFind(key);
    if (found == kept.cend()) {
        if (kept.size() >= most)
            kept.clear();
        found = kept.insert(key, make(key));
    }
    return *found;
}

struct RingRow {
    QRgb fill = 0;
    QRgb ring = 0;
    double offset = 0;
    double width = 0;

    bool operator==(const RingRow&) const = default;
};

size_t qHash(const RingRow& row, size_t seed = 0)
{
    return qHashMulti(seed, row.fill, row.ring, row.offset, row.width);
}

/// The row's pixels, painted once.
const QList<QRgb>& keptRingRow(const RingRow& row)
{
    return keptOnThisThread<QList<QRgb>>(row, 64, [](const RingRow& row) {
        QImage picture{static_cast<int>(std::ceil(row.offset + row.width)), 1, QImage::Format_ARGB32_Premultiplied};
        picture.fill(QColor::fromRgba(row.fill));
        QPainter onPicture{&picture};
        onPicture.setRenderHint(QPainter::Antialiasing);
        onPicture.fillRect(QRectF{row.offset, 0, row.width, 1}, QColor::fromRgba(row.ring));
        onPicture.end();
        QList<QRgb> pixels;
        for (int x = 0; x < picture.width(); ++x)
            pixels.append(picture.pixel(x, 0));
        return pixels;
    });
}

struct RingSide {
    RingRow row;
    int height = 0;

    bool operator==(const RingSide&) const = default;
};

size_t qHash(const RingSide& side, size_t seed = 0)
{
    return qHashMulti(seed, side.row, side.height);
}

/// The side's pixels, its row repeated down its height, painted once: a column of each of its pixels cost the
/// rasteriser a span for every row of it, on every card of a grid.
const QImage& keptRingSide(const RingSide& side)
{
    return keptOnThisThread<QImage>(side, 64, [](const RingSide& side) {
        const QList<QRgb>& pixels = keptRingRow(side.row);
        QImage picture{static_cast<int>(pixels.size()), side.height, QImage::Format_ARGB32_Premultiplied};
        for (int y = 0; y < side.height; ++y)
            std::ranges::copy(pixels, reinterpret_cast<QRgb*>(picture.scanLine(y)));
        return picture;
    });
}

/// A side of a box's ring between its ends, over the box's opaque fill. Off whole pixels across, every row of it is
/// the same row of pixels: it is drawn from a picture of those rows rather than row by row in the rasteriser.
void fillRingSide(QPainter& painter, const QRectF& side, const QColor& fill, const QColor& ring)
{
    const QRectF device = painter.deviceTransform().mapRect(side);
    const auto whole = [](double value) { return value == std::round(value); };
    if (onWholePixels(device) || !whole(device.top()) || !whole(device.bottom()) || fill.alpha() != 255 ||
        ring.alpha() != 255 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        fillPlain(painter, side, ring);
        return;
    }
    const double offset = device.left() - std::floor(device.left());
    const QImage& pixels =
        keptRingSide({.row = {.fill = fill.rgba(), .ring = ring.rgba(), .offset = offset, .width = side.width()},
                      .height = static_cast<int>(std::round(device.height()))});
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(QPointF{side.left() - offset, side.top()}, pixels);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

/// The band of `area` from `top`, `height` high, rounded at its top or its bottom as the box's corners say.
QPainterPath capPath(const QRectF& area, double top, double height, double radius, bool atTop, bool rounded)
{
    const QRectF band{area.left(), top, area.width(), height};
    QPainterPath path;
    if (!rounded || radius <= 0) {
        path.addRect(band);
        return path;
    }
    // The same quarter circles as a whole rounded rectangle has, so that the corners come out alike.
    const double side = 2 * radius;
    if (atTop) {
        path.moveTo(band.bottomLeft());
        path.arcTo(QRectF{band.left(), band.top(), side, side}, 180, -90);
        path.arcTo(QRectF{band.right() - side, band.top(), side, side}, 90, -90);
        path.lineTo(band.bottomRight());
    } else {
        path.moveTo(band.topRight());
        path.arcTo(QRectF{band.right() - side, band.bottom() - side, side, side}, 0, -90);
        path.arcTo(QRectF{band.left(), band.bottom() - side, side, side}, 270, -90);
        path.lineTo(band.topLeft());
    }
    path.closeSubpath();
    return path;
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

namespace {

/// Fill, then a border ring over it, each as one rounded outline.
void paintOutlines(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& ring, double ringWidth,
                   double radius, Sides corners)
{
    if (fill.style() != Qt::NoBrush && (fill.color().alpha() > 0 || fill.style() != Qt::SolidPattern))
        painter.fillPath(roundedPath(area, radius, corners), fill);
    if (ring.alpha() == 0 || ringWidth <= 0)
        return;
    // Filled, not stroked: a thin stroke is uneven round the corners.
    QPainterPath outline = roundedPath(area, radius, corners);
    outline.addPath(roundedPath(grown(area, -ringWidth), radius - ringWidth, corners));
    painter.fillPath(outline, ring);
}

/// A small rounded box as painted once, at its place within a pixel.
struct SmallBox {
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    QRgb fill = 0;
    QRgb ring = 0;
    double ringWidth = 0;
    double radius = 0;
    Sides corners = Sides::all;
    bool rightToLeft = false;

    bool operator==(const SmallBox&) const = default;
};

size_t qHash(const SmallBox& box, size_t seed = 0)
{
    return qHashMulti(seed, box.width, box.height, box.offsetX, box.offsetY, box.fill, box.ring, box.ringWidth,
                      box.radius, static_cast<int>(box.corners), box.rightToLeft);
}

/// In pixels, and in pictures kept.
constexpr double largestKeptBox = 3'000;
/// In pixels: a box that comes again on every paint may be as large as a card's timer.
constexpr double largestRepeatedBox = 20'000;
constexpr qsizetype keptBoxes = 300;
/// In pixels: the ends of a box as wide as a card are kept, those of a sheet across the window are not.
constexpr double largestKeptEnds = 20'000;

/// The box as its outlines paint it, at its place within a pixel, painted once.
const QImage& keptPicture(const SmallBox& box)
{
    return keptOnThisThread<QImage>(box, keptBoxes, [](const SmallBox& box) {
        QImage picture{static_cast<int>(std::ceil(box.offsetX + box.width)),
                       static_cast<int>(std::ceil(box.offsetY + box.height)), QImage::Format_ARGB32_Premultiplied};
        picture.fill(Qt::transparent);
        QPainter onPicture{&picture};
        onPicture.setRenderHint(QPainter::Antialiasing);
        paintOutlines(onPicture, {box.offsetX, box.offsetY, box.width, box.height}, QColor::fromRgba(box.fill),
                      QColor::fromRgba(box.ring), box.ringWidth, box.radius, box.corners);
        onPicture.end();
        return picture;
    });
}

/// Small boxes are many (pills, dots, switches, chips, buttons), and each outline costs the rasteriser far more to set
/// up than its few pixels: a box is painted once into a picture at the same place within a pixel, which then lays
/// down the same pixels wherever the box comes again. False, having painted nothing, for a large box, a turned or
/// scaled painter, a see-through one or a gradient.
bool paintKeptBox(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& ring, double ringWidth,
                  double radius, Sides corners, double largest = largestKeptBox)
{
    if (fill.style() != Qt::SolidPattern || area.width() * area.height() > largest || area.isEmpty() ||
        painter.deviceTransform().type() > QTransform::TxTranslate || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPointF corner = painter.deviceTransform().map(area.topLeft());
    const SmallBox box{.width = area.width(),
                       .height = area.height(),
                       .offsetX = corner.x() - std::floor(corner.x()),
                       .offsetY = corner.y() - std::floor(corner.y()),
                       .fill = fill.color().rgba(),
                       .ring = ringWidth > 0 ? ring.rgba() : 0,
                       .ringWidth = ringWidth,
                       .radius = radius,
                       .corners = corners,
                       .rightToLeft = Look::current().isArabic()};
    painter.drawImage(area.topLeft() - QPointF{box.offsetX, box.offsetY}, keptPicture(box));
    return true;
}

/// An opaque box as painted from two kept ends and the plain bands between them: its ring laid over its fill, its
/// radius as drawn and how far each end reaches.
struct BandedBox {
    BoxLook look;
    bool hasRing = false;
    double radius = 0;
    double end = 0;

    /// The ends of a box of this size, painted once and kept.
    const QImage& ends(double width, double height) const
    {
        return keptPicture({.width = width,
                            .height = height,
                            .fill = look.fill.rgba(),
                            .ring = hasRing ? look.ring.rgba() : 0,
                            .ringWidth = hasRing ? look.ringWidth : 0,
                            .radius = radius,
                            .corners = look.corners,
                            .rightToLeft = Look::current().isArabic()});
    }
};

/// Nothing where bands would not give the same picture as the rounded outline: a translucent fill, or a painter that
/// turns or scales.
std::optional<BandedBox> bandedBox(const QPainter& painter, const QRectF& area, BoxLook look)
{
    if (look.fill.alpha() != 255 || painter.deviceTransform().type() > QTransform::TxTranslate)
        return std::nullopt;
    const bool hasRing = look.ring.alpha() > 0 && look.ringWidth > 0;
    if (hasRing && look.ring.alpha() < 255)
        look.ring = laidOver(look.ring, look.fill);
    const double radius = std::clamp(look.radius, 0.0, std::min(area.width(), area.height()) / 2);
    const double end = std::ceil(std::max(radius, hasRing ? look.ringWidth : 0.0));
    return BandedBox{.look = look, .hasRing = hasRing, .radius = radius, .end = end};
}

/// A large box painted as its two rounded ends and, between them, plain rectangles of opaque colour. A rounded
/// outline as high as a card costs its whole height in the rasteriser, and a translucent one goes through Qt's
/// thread pool, whose hand-offs a busy or one-core till pays for on every paint. False, having painted nothing,
/// where the bands would not give the same picture: off whole pixels, turned or scaled, or not opaque.
bool paintBoxInBands(QPainter& painter, const QRectF& area, const BoxLook& given)
{
    const std::optional<BandedBox> box = bandedBox(painter, area, given);
    if (!box)
        return false;
    const auto& [look, hasRing, radius, end] = *box;
    const QRectF device = painter.deviceTransform().mapRect(area);
    const auto whole = [](double value) { return value == std::round(value); };
    // Small boxes gain nothing. A box may end within a pixel, as a card as high as its texts does: its bottom end then
    // starts on the row above that pixel.
    if (area.height() < 2 * end + 48 || area.width() < 2 * end + 1 || !whole(device.left()) || !whole(device.right()) ||
        !whole(device.top()))
        return false;
    const double below = device.bottom() - std::floor(device.bottom());

    const bool topRounded = look.corners == Sides::all || look.corners == Sides::top;
    const bool bottomRounded = look.corners == Sides::all || look.corners == Sides::bottom;
    const bool sidesRounded = look.corners == Sides::start || look.corners == Sides::end;
    if (sidesRounded)
        return false;

    const double middleTop = area.top() + end;
    const double middleBottom = area.bottom() - end - below;
    // Each end is an outline of its own: one holding both would cost the rasteriser every row between them.
    const auto topEnd = [&](const QRectF& box, double boxRadius) {
        return capPath(box, box.top(), middleTop - box.top(), boxRadius, true, topRounded);
    };
    const auto bottomEnd = [&](const QRectF& box, double boxRadius) {
        return capPath(box, middleBottom, box.bottom() - middleBottom, boxRadius, false, bottomRounded);
    };
    // The ends are those of a box one pixel higher than both: kept, they are two copies.
    if (const QImage* picture = below == 0 && area.width() * (2 * end + 1) <= largestKeptEnds
                                    ? &box->ends(area.width(), 2 * end + 1)
                                    : nullptr) {
        painter.drawImage(QRectF{area.left(), area.top(), area.width(), end}, *picture,
                          QRectF{0, 0, area.width(), end});
        painter.drawImage(QRectF{area.left(), middleBottom, area.width(), end}, *picture,
                          QRectF{0, end + 1, area.width(), end});
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF{area.left(), middleTop, area.width(), middleBottom - middleTop}, look.fill);
        painter.setRenderHint(QPainter::Antialiasing);
        if (hasRing) {
            const double middle = middleBottom - middleTop;
            fillRingSide(painter, QRectF{area.left(), middleTop, look.ringWidth, middle}, look.fill, look.ring);
            fillRingSide(painter, QRectF{area.right() - look.ringWidth, middleTop, look.ringWidth, middle}, look.fill,
                         look.ring);
        }
        return true;
    }
    // Painted where it lies, the ends of a box ending within a pixel come out as its outline's, and so does its ring
    // blended as given.
    const QColor ringColor = below > 0 ? given.ring : look.ring;
    painter.fillPath(topEnd(area, radius), look.fill);
    painter.fillPath(bottomEnd(area, radius), look.fill);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF{area.left(), middleTop, area.width(), middleBottom - middleTop}, look.fill);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!hasRing)
        return true;

    const QRectF inner = grown(area, -look.ringWidth);
    const double innerRadius =
        std::clamp(radius - look.ringWidth, 0.0, std::max(std::min(inner.width(), inner.height()) / 2, 0.0));
    QPainterPath ringTop = topEnd(area, radius);
    QPainterPath ringBottom = bottomEnd(area, radius);
    if (!inner.isEmpty()) {
        // The inner ends meet the middle on the same lines as the outer ones, so between the two only the ring is left.
        ringTop.addPath(topEnd(inner, innerRadius));
        ringBottom.addPath(bottomEnd(inner, innerRadius));
    }
    painter.fillPath(ringTop, ringColor);
    painter.fillPath(ringBottom, ringColor);
    const double middle = middleBottom - middleTop;
    fillRingSide(painter, QRectF{area.left(), middleTop, look.ringWidth, middle}, look.fill, ringColor);
    fillRingSide(painter, QRectF{area.right() - look.ringWidth, middleTop, look.ringWidth, middle}, look.fill,
                 ringColor);
    return true;
}

/// A wide box, as a chip, a pill or a button is, painted as its two rounded ends and the plain band between them: the
/// tall box's bands, turned. False, having painted nothing, where they would not give the same picture.
bool paintWideBox(QPainter& painter, const QRectF& area, const BoxLook& given)
{
    const std::optional<BandedBox> box = given.corners == Sides::all ? bandedBox(painter, area, given) : std::nullopt;
    if (!box)
        return false;
    const auto& [look, hasRing, radius, end] = *box;
    if (area.width() < 2 * end + 8 || (2 * end + 1) * area.height() > largestKeptEnds ||
        !onWholePixels(painter.deviceTransform().mapRect(area)))
        return false;

    // The ends are those of a box one pixel wider than both: kept, they are two copies.
    const QImage& ends = box->ends(2 * end + 1, area.height());
    const double middleLeft = area.left() + end;
    const double middleRight = area.right() - end;
    const double middle = middleRight - middleLeft;
    painter.drawImage(QRectF{area.left(), area.top(), end, area.height()}, ends, QRectF{0, 0, end, area.height()});
    painter.drawImage(QRectF{middleRight, area.top(), end, area.height()}, ends,
                      QRectF{end + 1, 0, end, area.height()});
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF{middleLeft, area.top(), middle, area.height()}, look.fill);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasRing) {
        fillPlain(painter, QRectF{middleLeft, area.top(), middle, look.ringWidth}, look.ring);
        fillPlain(painter, QRectF{middleLeft, area.bottom() - look.ringWidth, middle, look.ringWidth}, look.ring);
    }
    return true;
}

} // namespace

void paintDecoration(QPainter& painter, const QRectF& area, const Decoration& decoration)
{
    const double radius = decoration.radius().px();
    painter.setRenderHint(QPainter::Antialiasing);
    const QBrush fill = fillOf(area, decoration);
    const QColor border = decoration.border().resolve();
    const double width = decoration.borderWidth().px();
    const bool ring = border.alpha() > 0 && width > 0 && decoration.borderSides == Sides::all;
    const QColor ringColor = ring ? border : QColor{Qt::transparent};
    const bool anything = fill.color().alpha() > 0 || fill.style() != Qt::SolidPattern || ring;
    const BoxLook box{
        .fill = fill.color(), .ring = ringColor, .ringWidth = width, .radius = radius, .corners = decoration.corners};
    if (radius > 0 && anything &&
        (paintKeptBox(painter, area, fill, ringColor, ring ? width : 0, radius, decoration.corners) ||
         (fill.style() == Qt::SolidPattern &&
          (paintBoxInBands(painter, area, box) || paintWideBox(painter, area, box))))) {
        if (border.alpha() > 0 && width > 0 && !ring)
            fillPlain(painter, edgeOf(area, decoration.borderSides, width), border);
        return;
    }

    if (radius > 0) {
        paintOutlines(painter, area, fill, ringColor, width, radius, decoration.corners);
    } else {
        if (fill.color().alpha() > 0)
            fillPlain(painter, area, fill);
        if (ring)
            paintOutlines(painter, area, Qt::NoBrush, border, width, radius, decoration.corners);
    }
    if (border.alpha() > 0 && width > 0 && !ring)
        fillPlain(painter, edgeOf(area, decoration.borderSides, width), border);
}

void paintRepeatedDecoration(QPainter& painter, const QRectF& area, const Decoration& decoration)
{
    const double radius = decoration.radius().px();
    const QBrush fill = fillOf(area, decoration);
    const QColor border = decoration.border().resolve();
    const double width = decoration.borderWidth().px();
    const bool ring = border.alpha() > 0 && width > 0 && decoration.borderSides == Sides::all;
    const bool sides = border.alpha() > 0 && width > 0 && !ring;
    painter.setRenderHint(QPainter::Antialiasing);
    if (radius > 0 && !sides &&
        paintKeptBox(painter, area, fill, ring ? border : QColor{Qt::transparent}, ring ? width : 0, radius,
                     decoration.corners, largestRepeatedBox))
        return;
    paintDecoration(painter, area, decoration);
}

namespace {

/// A short rounded box's outline as a pen strokes it, at its place within a pixel, with room for the pen around it.
struct StrokedBox {
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    double radius = 0;
    /// All of the pen's colour, as the painter blends it.
    quint64 color = 0;
    double penWidth = 0;
    bool antialiased = true;

    bool operator==(const StrokedBox&) const = default;

    /// How far the picture reaches beyond the box on each side.
    int margin() const { return static_cast<int>(std::ceil(penWidth / 2)) + 1; }
};

size_t qHash(const StrokedBox& box, size_t seed = 0)
{
    return qHashMulti(seed, box.width, box.height, box.offsetX, box.offsetY, box.radius, box.color, box.penWidth,
                      box.antialiased);
}

const QImage& keptStroke(const StrokedBox& box)
{
    return keptOnThisThread<QImage>(box, 32, [](const StrokedBox& box) {
        const int margin = box.margin();
        QImage picture{static_cast<int>(std::ceil(box.offsetX + box.width)) + 2 * margin,
                       static_cast<int>(std::ceil(box.offsetY + box.height)) + 2 * margin,
                       QImage::Format_ARGB32_Premultiplied};
        picture.fill(Qt::transparent);
        QPainter onPicture{&picture};
        onPicture.setRenderHint(QPainter::Antialiasing, box.antialiased);
        onPicture.setPen(QPen{QColor::fromRgba64(QRgba64::fromRgba64(box.color)), box.penWidth});
        onPicture.setBrush(Qt::NoBrush);
        onPicture.drawPath(
            roundedPath({margin + box.offsetX, margin + box.offsetY, box.width, box.height}, box.radius));
        onPicture.end();
        return picture;
    });
}

} // namespace

void strokeRoundedBox(QPainter& painter, const QRectF& area, double radius, const QPen& pen)
{
    const auto directly = [&] {
        painter.save();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(roundedPath(area, radius));
        painter.restore();
    };
    const QTransform& device = painter.deviceTransform();
    const QBrush& ink = pen.brush();
    if (ink.style() != Qt::SolidPattern || pen != QPen{ink.color(), pen.widthF()} || pen.widthF() <= 0 ||
        device.type() > QTransform::TxTranslate || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return directly();
    radius = std::clamp(radius, 0.0, std::max(std::min(area.width(), area.height()) / 2, 0.0));
    // Rows this far from the box's top or bottom hold only the pen's two straight strokes down its sides.
    const int ends = static_cast<int>(std::ceil(radius + pen.widthF())) + 2;
    const QPointF corner = device.map(area.topLeft());
    const QPoint origin{static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y()))};
    // The short box keeps where the real one's bottom falls within a pixel, so that its rows below the straight
    // ones are the real ones' moved up by whole pixels.
    const int straight = static_cast<int>(std::floor(area.height())) - 2 * ends - 1;
    if (straight < 1)
        return directly();
    const StrokedBox box{.width = area.width(),
                         .height = area.height() - straight,
                         .offsetX = corner.x() - origin.x(),
                         .offsetY = corner.y() - origin.y(),
                         .radius = radius,
                         .color = ink.color().rgba64(),
                         .penWidth = pen.widthF(),
                         .antialiased = painter.testRenderHint(QPainter::Antialiasing)};
    const int margin = box.margin();
    // Between the ends, only the columns of the two strokes down the sides hold anything.
    const int side = margin + static_cast<int>(std::ceil(box.penWidth / 2)) + 2;
    if (2 * side > static_cast<int>(std::ceil(box.offsetX + box.width)) + 2 * margin)
        return directly();
    const QImage& picture = keptStroke(box);
    const int split = margin + ends;
    const int width = picture.width();
    // Where the picture's corner lies for the painter, on a whole device pixel.
    const QPointF at = QPointF{origin - QPoint{margin, margin}} - QPointF{device.dx(), device.dy()};
    // Copied as they are, the stretched rows each the picture's straight one.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, picture, QRect{0, 0, width, split});
    for (const int column : {0, width - side}) {
        painter.drawImage(QRectF{at.x() + column, at.y() + split, double(side), double(straight + 1)}, picture,
                          QRectF{double(column), double(split), double(side), 1});
    }
    painter.drawImage(QPointF{at.x(), at.y() + split + straight + 1}, picture,
                      QRect{0, split + 1, width, picture.height() - split - 1});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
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
    if (whole.width() * whole.height() <= largestKeptShadow)
        return painter.drawPixmap(whole.topLeft(), keptShadow(whole.size(), pixelRatio, rings));

    // A large box is laid down from its slices each time: its whole picture would push the others out of the cache.
    // Painting the rings of a card as long as a report's table took longer than building the card.
    const int corner = cornerOf(rings);
    if (whole.width() <= 2 * corner || whole.height() <= 2 * corner)
        return paintRings(painter, cast, rings);
    paintSlices(painter, whole, keptShadow({2 * corner + 1, 2 * corner + 1}, pixelRatio, rings), corner);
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

QRect opaquePart(const QPixmap& picture, const QRect& area)
{
    const QRect part = area.intersected(picture.rect());
    if (part.isEmpty() || picture.devicePixelRatio() != 1)
        return {};
    const QImage pixels = picture.toImage();
    if (pixels.format() != QImage::Format_ARGB32_Premultiplied && pixels.format() != QImage::Format_ARGB32)
        return pixels.hasAlphaChannel() ? QRect{} : part;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (!std::all_of(row + part.left(), row + part.right() + 1, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return {};
    }
    return part;
}

QRectF mirrored(const QRectF& area, const QRectF& within)
{
    if (!Look::current().isArabic())
        return area;
    return {within.left() + within.right() - area.right(), area.top(), area.width(), area.height()};
}

} // namespace vantrel
