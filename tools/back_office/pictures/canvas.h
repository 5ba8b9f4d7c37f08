#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <functional>

namespace vantrel::back_office::pictures {

/// Flat shapes with soft shading, around an origin in the middle of the image.
class Canvas {
public:
    Canvas(QImage& image, quint32 seed);

    /// An ellipse.
    void blob(QPointF centre, double width, double height, const QBrush& brush);
    /// A disc lit from the top left.
    void ball(QPointF centre, double radius, QColor colour);
    /// A rounded rectangle, lighter at its top.
    void slab(QRectF rect, double corner, QColor colour);
    void line(QPointF from, QPointF to, double width, QColor colour);
    void fill(const QPainterPath& path, const QBrush& brush);
    void stroke(const QPainterPath& path, double width, QColor colour);
    void ring(double radius, double width, QColor colour);
    void shadow(QPointF centre, double width, double height);

    /// Draws with the origin moved and turned.
    void at(QPointF origin, double degrees, const std::function<void()>& draw);
    /// Draws `count` times at random places and angles within the radius.
    void scatter(int count, double radius, const std::function<void()>& draw);
    /// Draws `count` times, evenly spaced on a circle, the x axis pointing outwards.
    void around(int count, double radius, const std::function<void()>& draw);

    double between(double low, double high);
    /// The colour, a little lighter or darker.
    QColor varied(QColor colour);

private:
    QPainter painter_;
    QRandomGenerator random_;
};

} // namespace vantrel::back_office::pictures
