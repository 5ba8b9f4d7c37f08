#include "shared/kit/text_layout.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace vantrel::test {
namespace {

/// How many dark dots each row of `picture` holds, from its first inked row to its last.
QList<int> inkedRows(const QImage& picture)
{
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x)
            inked += qGray(picture.pixel(x, y)) < 160;
        if (inked > 0 || !rows.isEmpty())
            rows.append(inked);
    }
    while (!rows.isEmpty() && rows.last() == 0)
        rows.removeLast();
    return rows;
}

/// The rows under the baseline, which in Arabic is the row that the joins between the letters fill most.
QList<int> underBaseline(const QList<int>& rows)
{
    const auto baseline = std::ranges::max_element(rows);
    return {std::next(baseline), rows.end()};
}

QImage blank(QSize size)
{
    QImage picture{size, QImage::Format_RGB32};
    picture.fill(Qt::white);
    return picture;
}

// Each has a dot under a beh or two under a yeh in its first or middle form, the lowest ink of the line; the bottom
// of the box that a font engine reports may lie above them.
const QStringList dotted{"البريد", "ابدأ التحضير", "مبيعات", "بطاطس مقلية", "المقبلات"};

TEST(ArabicInk, TheDotsBelowTheLineAreDrawnAsQPainterDrawsThem)
{
    for (const double size : {12.0, 13.0, 14.0, 16.0, 20.0}) {
        for (const QString& text : dotted) {
            const TextBlock block{text, {.size = size}};
            const QSize room{block.naturalWidth() + 20, block.heightAt(10'000) + 20};
            QImage kit = blank(room);
            {
                QPainter painter{&kit};
                painter.setLayoutDirection(Qt::RightToLeft);
                block.paint(painter, QRectF{10, 10, room.width() - 20.0, room.height() - 20.0}, Qt::black);
            }
            const QFont font = TextStyle{.size = size}.font();
            QImage direct = blank(room + QSize{0, room.height()});
            {
                QPainter painter{&direct};
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.setLayoutDirection(Qt::RightToLeft);
                painter.drawText(QPointF{10, room.height() * 1.0}, text);
            }
            const QList<int> drawn = underBaseline(inkedRows(kit));
            const QList<int> expected = underBaseline(inkedRows(direct));
            const auto total = [](const QList<int>& rows) { return std::accumulate(rows.begin(), rows.end(), 0); };
            // As deep, and with as much ink there, give or take the dot's edge that a different fraction of a pixel
            // turns.
            EXPECT_NEAR(drawn.size(), expected.size(), 1) << text.toStdString() << " at " << size;
            EXPECT_NEAR(total(drawn), total(expected), std::max(3, total(expected) / 8))
                << text.toStdString() << " at " << size;

            // And as deep as the letters' outlines reach: a dot that no engine draws is missing from both.
            QPainterPath outline;
            outline.addText(0, 0, font, text);
            EXPECT_GE(expected.size(), std::floor(outline.boundingRect().bottom()) - 1)
                << text.toStdString() << " at " << size;
        }
    }
}

} // namespace
} // namespace vantrel::test
