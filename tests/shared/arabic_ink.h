#pragma once

#include "shared/kit/text_layout.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numeric>

namespace vantrel::test {

/// Words with a dot under a beh or two under a yeh in its first or middle form, as the screens show them.
inline const QStringList dottedWords{"البريد", "ابدأ التحضير", "مبيعات", "بطاطس مقلية", "المقبلات"};

/// How a line's ink lies around its baseline, which in Arabic is the row that the joins between letters fill most.
struct InkUnderLine {
    /// The rows under the baseline that hold ink, past the one that holds the edge of the joins.
    int rows = 0;
    /// Their ink, a fully dark dot counting 1.
    double ink = 0;
};

/// Of the part of `picture` in `area`, dark on light.
inline InkUnderLine inkUnderLine(const QImage& picture, const QRect& area)
{
    QList<double> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        double ink = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            ink += (255 - qGray(picture.pixel(x, y))) / 255.0;
        rows.append(ink);
    }
    const auto baseline = std::ranges::max_element(rows);
    InkUnderLine under;
    // The row under the baseline holds the edge of the joins, as much of it as the engine's rounding leaves there.
    for (auto row = baseline + std::min<qsizetype>(2, rows.end() - baseline); row != rows.end(); ++row) {
        if (*row > 0.05) {
            under.rows = static_cast<int>(row - baseline);
            under.ink += *row;
        }
    }
    return under;
}

enum class DrawnBy { kit, drawText, outline };

/// The three ways of drawing one line the same size, in black on white, each in its own band of `height`.
inline void paintLine(QPainter& painter, const QString& text, double size, DrawnBy way, const QRect& band)
{
    painter.fillRect(band, Qt::white);
    const TextStyle style{.size = size};
    const TextBlock block{text, style};
    const QFont font = style.font();
    const QPointF baseline{band.left() + 10.0, band.top() + 10.0 + QFontMetricsF{font}.ascent()};
    painter.setPen(Qt::black);
    switch (way) {
    case DrawnBy::kit: block.paint(painter, QRectF{band}.adjusted(10, 10, -10, -10), Qt::black); break;
    case DrawnBy::drawText:
        painter.setFont(font);
        painter.drawText(baseline, text);
        break;
    case DrawnBy::outline: {
        // The letters' own shapes, filled as any path is: what the glyphs of a font engine should cover.
        QPainterPath outline;
        outline.addText(baseline, font, text);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, Qt::black);
        break;
    }
    }
}

/// The band that `paintLine` needs for the line.
inline QSize lineBand(const QString& text, double size)
{
    const TextBlock block{text, {.size = size}};
    return {block.naturalWidth() + 20, block.heightAt(10'000) + 20};
}

} // namespace vantrel::test
