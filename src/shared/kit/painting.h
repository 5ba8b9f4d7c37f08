#pragma once

#include "core/theme/app_decor.h"
#include "shared/kit/icons.h"
#include "shared/kit/text_layout.h"

#include <QPainter>
#include <QPainterPath>

/// What the kit paints with, also for item delegates and canvases. All of it resolves against the current look.
namespace vantrel {

QPainterPath roundedPath(const QRectF& area, double radius, Sides corners = Sides::all);

/// Fill and border, inside `area`.
void paintDecoration(QPainter& painter, const QRectF& area, const Decoration& decoration);
/// As `paintDecoration`, a rounded box of up to 20,000 pixels laid down from a picture painted once at its place within
/// a pixel: for a box that comes again on every paint, such as a card's timer.
void paintRepeatedDecoration(QPainter& painter, const QRectF& area, const Decoration& decoration);
/// The outline of a rounded box stroked with a plain pen, as `drawPath(roundedPath(area, radius))` strokes it. A tall
/// box's outline is laid down from a kept picture of a short one's: its ends as they are, a row of its straight sides
/// stretched between them.
void strokeRoundedBox(QPainter& painter, const QRectF& area, double radius, const QPen& pen);
/// Around `area`, so it is the surface beneath that paints it.
void paintShadow(QPainter& painter, const QRectF& area, const Decoration& decoration);
/// Centred in `area`.
void paintIcon(QPainter& painter, const QRectF& area, Icons icon, Length size, Color color);
void paintText(QPainter& painter, const QRectF& area, const QString& text, const TextStyle& style);

/// `area` of `picture`, of a device pixel ratio of 1, when every pixel of it is opaque; else nothing.
QRect opaquePart(const QPixmap& picture, const QRect& area);

/// `area`, given for left to right, as it lies in `within` in the window's direction.
QRectF mirrored(const QRectF& area, const QRectF& within);

} // namespace vantrel
