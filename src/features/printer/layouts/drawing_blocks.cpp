/*
 * Draws the blocks that are shapes rather than arrangements: lines, circles, pictures and QR
 * codes. Lines take their width from the space at layout, while circles and codes have a size
 * fixed when they are built. Pictures are decoded once and scaled at each layout.
 */
#include "features/printer/layouts/blocks.h"

#include <QImage>
#include <QPainter>

#include <qrcodegen/qrcodegen.hpp>

#include <algorithm>

namespace vantrel::printer::blocks {
namespace {

/// Strokes of `length` dots, one every `period` from the left edge. A line needs no width of its own.
PrintBlock strokes(double thickness, int length, int period)
{
    return PrintBlock{[=](const PrintSpace& space) {
        const QSize size{space.fill ? space.width : 0, std::max(qRound(thickness), 1)};
        return LaidBlock{size, [=](QPainter& painter) {
                             // The last stroke is trimmed at the right edge: 6-dot dashes every 11
                             // dots on a width of 15 give one of 6 and one of 4.
                             for (int left = 0; left < size.width(); left += period)
                                 painter.fillRect(left, 0, std::min(length, size.width() - left), size.height(),
                                                  Qt::black);
                         }};
    }};
}

PrintBlock fixed(QSize size, std::function<void(QPainter&)> paint)
{
    // The space is ignored, so the block keeps its size even where less width is offered.
    return PrintBlock{[laid = LaidBlock{size, std::move(paint)}](const PrintSpace&) { return laid; }};
}

void paintModules(QPainter& painter, const qrcodegen::QrCode& code, int module, int margin)
{
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                painter.fillRect(margin + x * module, margin + y * module, module, module, Qt::black);
        }
    }
}

} // namespace

PrintBlock rule(double thickness)
{
    // Length and period are equal, so strokes join without gaps, and at 65,536 dots one spans any
    // usual paper width.
    constexpr int unbroken = 1 << 16;
    return strokes(thickness, unbroken, unbroken);
}

PrintBlock hairline()
{
    return rule(1);
}

PrintBlock dashedLine()
{
    // The thickness rounds to 1 dot; 6 black dots alternate with 5 white ones.
    return strokes(1.2, 6, 11);
}

PrintBlock dashedRule()
{
    return strokes(1.4, 7, 12);
}

PrintBlock dottedLeader()
{
    return strokes(2, 2, 7);
}

PrintBlock circle(int diameter, double outline, bool filled)
{
    // Moved in by half the outline so the stroke stays inside: diameter 10 with outline 2 gives a
    // path from 1 to 9.
    const QRectF edge{outline / 2, outline / 2, diameter - outline, diameter - outline};
    return fixed({diameter, diameter}, [=](QPainter& painter) {
        painter.setPen(outline > 0 ? QPen{Qt::black, outline} : Qt::NoPen);
        painter.setBrush(filled ? Qt::black : Qt::white);
        painter.drawEllipse(edge);
    });
}

PrintBlock image(const QByteArray& encoded, int height)
{
    const QImage picture = QImage::fromData(encoded);
    if (picture.isNull())
        return {};
    return centred(PrintBlock{[=](const PrintSpace& space) {
        // The tighter limit wins: a 400 × 100 picture in 500 × 130 becomes 500 × 125.
        const QImage scaled = picture.scaled(space.width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return LaidBlock{scaled.size(), [scaled](QPainter& painter) { painter.drawImage(0, 0, scaled); }};
    }});
}

PrintBlock qrCode(const QString& payload, int side, int quietMargin)
{
    using qrcodegen::QrCode;
    const auto segments = qrcodegen::QrSegment::makeSegments(payload.toUtf8().constData());
    constexpr int bestMask = -1;
    constexpr bool raiseLevelWhenFree = false;
    // The lowest correction level, not raised when there is room, keeps the modules few and
    // therefore large.
    const QrCode code = QrCode::encodeSegments(segments, QrCode::Ecc::LOW, QrCode::MIN_VERSION, QrCode::MAX_VERSION,
                                               bestMask, raiseLevelWhenFree);

    // No camera reads single dots off thermal paper: for a long signed payload the square grows instead.
    constexpr int smallestModule = 2;
    // For side 190 and margin 10, a code of 21 modules gets 170 / 21 = 8 dots each. One of 177
    // would get 0, so it takes 2 and the square grows to 374.
    const int module = std::max((side - 2 * quietMargin) / code.getSize(), smallestModule);
    const int square = std::max(side, module * code.getSize() + 2 * quietMargin);
    // Dots left over by the whole-number modules widen the margin: 190 − 168 leaves 11 on each
    // side.
    const int margin = (square - module * code.getSize()) / 2;
    return fixed({square, square}, [=](QPainter& painter) { paintModules(painter, code, module, margin); });
}

} // namespace vantrel::printer::blocks
