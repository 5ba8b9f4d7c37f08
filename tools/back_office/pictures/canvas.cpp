/*
 * Draws simple shaded shapes through one QPainter whose origin is the middle of the image, with y
 * growing downwards. The placing methods move and turn that origin around a callback that draws on
 * the same canvas, so placements nest. Random values come from one seeded sequence, so a picture
 * repeats only if the seed and the order of calls stay the same.
 */
#include "back_office/pictures/canvas.h"

#include <QLineF>

#include <cmath>

namespace vantrel::back_office::pictures {

Canvas::Canvas(QImage& image, quint32 seed) : painter_(&image), random_(seed)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.translate(image.width() / 2.0, image.height() / 2.0);
}

void Canvas::blob(QPointF centre, double width, double height, const QBrush& brush)
{
    painter_.setBrush(brush);
    painter_.drawEllipse(centre, width / 2, height / 2);
}

void Canvas::ball(QPointF centre, double radius, QColor colour)
{
    // For a radius of 100 the light sits at (-30, -30) and reaches 140, while the far rim is 142
    // away and so gets the darkest shade.
    QRadialGradient light(centre - QPointF(radius, radius) * 0.3, radius * 1.4);
    light.setColorAt(0, colour.lighter(116));
    light.setColorAt(0.6, colour);
    light.setColorAt(1, colour.darker(122));
    blob(centre, 2 * radius, 2 * radius, light);
}

void Canvas::slab(QRectF rect, double corner, QColor colour)
{
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0, colour.lighter(116));
    light.setColorAt(1, colour.darker(116));
    painter_.setBrush(light);
    painter_.drawRoundedRect(rect, corner, corner);
}

void Canvas::line(QPointF from, QPointF to, double width, QColor colour)
{
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, width, colour);
}

void Canvas::fill(const QPainterPath& path, const QBrush& brush)
{
    painter_.fillPath(path, brush);
}

void Canvas::stroke(const QPainterPath& path, double width, QColor colour)
{
    painter_.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::ring(double radius, double width, QColor colour)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(), radius, radius);
    stroke(circle, width, colour);
}

void Canvas::shadow(QPointF centre, double width, double height)
{
    // The faint ellipses add up to about 23% opacity in the middle and thin out to 5% at the rim.
    for (int spread = 0; spread < 5; ++spread)
        blob(centre, width + 3 * spread, height + 3 * spread, QColor(50, 25, 10, 13));
}

void Canvas::at(QPointF origin, double degrees, const std::function<void()>& draw)
{
    painter_.save();
    painter_.translate(origin);
    painter_.rotate(degrees);
    draw();
    painter_.restore();
}

void Canvas::scatter(int count, double radius, const std::function<void()>& draw)
{
    for (int i = 0; i < count; ++i) {
        // The square root spreads places evenly over the area: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc.
        const double distance = radius * std::sqrt(between(0, 1));
        const QPointF place = QLineF::fromPolar(distance, between(0, 360)).p2();
        at(place, between(0, 360), draw);
    }
}

void Canvas::around(int count, double radius, const std::function<void()>& draw)
{
    const double first = between(0, 360);
    for (int i = 0; i < count; ++i) {
        const double angle = first + 360.0 * i / count;
        // `fromPolar` counts counter-clockwise but `rotate` clockwise, hence the minus: at 90 the
        // place is straight up, and -90 turns the x axis up too.
        at(QLineF::fromPolar(radius, angle).p2(), -angle, draw);
    }
}

double Canvas::between(double low, double high)
{
    return low + random_.generateDouble() * (high - low);
}

QColor Canvas::varied(QColor colour)
{
    // A factor below 100 darkens.
    return colour.lighter(static_cast<int>(between(86, 116)));
}

} // namespace vantrel::back_office::pictures
