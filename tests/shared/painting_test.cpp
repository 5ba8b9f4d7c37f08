#include "kit_fixture.h"

#include "shared/kit/painting.h"
#include "support/pictures.h"

#include <QImage>

namespace vantrel::test {
namespace {

/// The shadow of a box of `size` at (20, 20), alone on a transparent picture.
QImage shadowOf(QSize size, const Decoration& decoration)
{
    QImage picture{size + QSize{40, 40}, QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    paintShadow(painter, QRectF{QPointF{20, 20}, size}, decoration);
    return picture;
}

TEST_F(Kit, ALargeShadowHasTheCornersAndSidesOfASmallOne)
{
    const Decoration card{.radius = 14, .shadow = {.color = Color{0x40101828}, .blur = 6, .offsetY = 2}};
    // Small enough to be kept whole, and large enough to be stretched along its sides.
    const QImage small = shadowOf({80, 80}, card);
    const QImage large = shadowOf({700, 1200}, card);
    const int reach = 20 + 40;
    const int farX = large.width() - 1;
    const int farY = large.height() - 1;
    for (int y = 0; y < reach; ++y) {
        for (int x = 0; x < reach; ++x) {
            const QRgb corner = small.pixel(x, y);
            ASSERT_EQ(large.pixel(x, y), corner) << x << "," << y;
            ASSERT_EQ(large.pixel(farX - x, farY - y), small.pixel(small.width() - 1 - x, small.height() - 1 - y))
                << x << "," << y;
        }
        // Half way along each side, the rings are those of the small box's middle.
        ASSERT_EQ(large.pixel(large.width() / 2, y), small.pixel(small.width() / 2, y)) << y;
        ASSERT_EQ(large.pixel(farX - y, large.height() / 2), small.pixel(small.width() - 1 - y, small.height() / 2))
            << y;
    }
    EXPECT_NE(qAlpha(large.pixel(large.width() / 2, farY - 20 + 2)), 0) << "the shadow falls below the box";
    EXPECT_EQ(qAlpha(large.pixel(large.width() / 2, large.height() / 2)), 0) << "nothing is painted under the box";
}

/// The same shadow painted ring by ring: one-pixel rings fading outwards, the innermost under the box as far as it
/// is offset.
QImage ringsOf(QSize size, const Decoration& decoration)
{
    QImage picture{size + QSize{40, 40}, QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = decoration.shadow.color.resolve();
    const int outwards = decoration.shadow.blur.rounded();
    const int inwards = decoration.shadow.offsetY.rounded();
    const double radius = std::min(decoration.radius().px(), std::min(size.width(), size.height()) / 2.0);
    const QRectF cast = QRectF{QPointF{20, 20}, size}.translated(0, inwards);
    for (int step = -inwards; step < outwards; ++step) {
        const double strength = std::min((1 - double(step) / outwards) / 2, 1.0);
        QColor tone = color;
        tone.setAlphaF(static_cast<float>(color.alphaF() * std::min(2 * strength * strength, 1.0)));
        const auto around = [&](int by) { return cast.adjusted(-by, -by, by, by); };
        QPainterPath ring = roundedPath(around(step + 1), radius + step + 1);
        ring.addPath(roundedPath(around(step), radius + step));
        painter.fillPath(ring, tone);
    }
    return picture;
}

TEST_F(Kit, AShadowOfAnySizeIsTheRingsPaintedAroundIt)
{
    // A dialog's sizes run from one only as large as its corners to one kept whole, one a line taller, and one too
    // large to keep; a pill's, too short to stretch down, widen with their text.
    const Decoration dialog{.radius = 20, .shadow = {.color = Color{0x2E000000}, .blur = 18, .offsetY = 6}};
    const Decoration pill{.radius = 100, .shadow = {.color = Color{0x2E000000}, .blur = 12, .offsetY = 4}};
    const std::vector<std::pair<Decoration, QSize>> cases{
        {dialog, {50, 40}},   {dialog, {50, 300}}, {dialog, {260, 150}}, {dialog, {260, 151}},
        {dialog, {600, 400}}, {pill, {126, 41}},   {pill, {177, 41}},    {pill, {41, 90}}};
    for (const auto& [decoration, size] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage wanted = ringsOf(size, decoration);
        // Once as the first of its size, once from what was kept.
        for (int time = 0; time < 2; ++time)
            ASSERT_EQ(shadowOf(size, decoration), wanted);
    }
}

/// A box painted on white at (10, 10), or a fraction of a pixel beyond.
QImage boxOf(QSizeF size, const Decoration& decoration, QPointF offset = {})
{
    QImage picture{(size + QSizeF{20, 20}).toSize(), QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    paintDecoration(painter, QRectF{QPointF{10, 10} + offset, size}, decoration);
    return picture;
}

/// The same box as one rounded outline of its fill, and one of its border over it.
QImage outlineOf(QSizeF size, const Decoration& decoration, QPointF offset = {})
{
    QImage picture{(size + QSizeF{20, 20}).toSize(), QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area{QPointF{10, 10} + offset, size};
    const double radius = decoration.radius().px();
    const double width = decoration.borderWidth().px();
    painter.fillPath(roundedPath(area, radius, decoration.corners), decoration.fill().resolve());
    QPainterPath ring = roundedPath(area, radius, decoration.corners);
    ring.addPath(roundedPath(area.adjusted(width, width, -width, -width), radius - width, decoration.corners));
    painter.fillPath(ring, decoration.border().resolve());
    return picture;
}

TEST_F(Kit, ALargeRoundedBoxLooksAsItsOutline)
{
    struct Case {
        const char* name;
        QSizeF size;
        Decoration decoration;
        // A translucent border is laid over the fill before it is painted: only its outer, half-covered pixels can
        // differ, and by little.
        int tolerance;
    };
    const Color sand{0xFFF6ECE0};
    const Case cases[] = {
        {"card", {192, 236}, {.fill = sand, .border = Color{0xFFE8EBED}, .radius = 16}, 1},
        {"taken card", {192, 236}, {.fill = sand, .border = Color{0x99B26500}, .borderWidth = 1.5, .radius = 16}, 8},
        {"pill", {60, 180}, {.fill = sand, .border = Color{0xFF1565C0}, .borderWidth = 2, .radius = fullyRounded}, 1},
        // The outline of a box rounded at one end is a union of polygons, its curves flattened a little apart.
        {"sheet", {300, 200}, {.fill = sand, .radius = 20, .corners = Sides::top}, 6},
        {"thick", {120, 140}, {.fill = sand, .border = Color{0xFF101828}, .borderWidth = 12, .radius = 6}, 1},
        {"chip", {107, 42}, {.fill = sand, .border = Color{0xFFE8EBED}, .radius = fullyRounded}, 1},
        {"chosen chip",
         {131, 42},
         {.fill = sand, .border = Color{0x99B26500}, .borderWidth = 1.5, .radius = fullyRounded},
         8},
        {"button", {208, 52}, {.fill = Color{0xFF00897B}, .radius = 12}, 1},
    };
    for (const Case& box : cases) {
        const QImage expected = outlineOf(box.size, box.decoration);
        EXPECT_LE(largestDifference(boxOf(box.size, box.decoration), expected), box.tolerance) << box.name;
        // The centre and the middle of a side are exactly the fill and the border laid over it.
        const QImage painted = boxOf(box.size, box.decoration);
        const QPoint centre{10 + int(box.size.width()) / 2, 10 + int(box.size.height()) / 2};
        EXPECT_LE(
            largestDifference(painted.copy(QRect{centre, QSize{1, 1}}), expected.copy(QRect{centre, QSize{1, 1}})), 1)
            << box.name;
        const QPoint side{10, centre.y()};
        EXPECT_LE(largestDifference(painted.copy(QRect{side, QSize{1, 1}}), expected.copy(QRect{side, QSize{1, 1}})), 1)
            << box.name;
    }
}

TEST_F(Kit, ALargeBoxBetweenItsEndsIsItsFillWithItsRingSidesOverIt)
{
    // A free card, a taken one, and a ring that ends in a quarter of a pixel; two sizes, so that one box's ends are
    // kept and the other's are not.
    const QColor fill{0xF6, 0xEC, 0xE0};
    const QColor ring{0xB2, 0x65, 0x00};
    for (const double width : {1.0, 1.5, 2.25}) {
        for (const QSizeF size : {QSizeF{192, 236}, QSizeF{700, 236}}) {
            const Decoration decoration{
                .fill = Color{fill.rgba()}, .border = Color{ring.rgba()}, .borderWidth = width, .radius = 16};
            const QImage painted = boxOf(size, decoration);
            QImage expected{painted.size(), QImage::Format_ARGB32_Premultiplied};
            expected.fill(Qt::white);
            QPainter painter{&expected};
            const QRectF area{QPointF{10, 10}, size};
            painter.fillRect(area, fill);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(QRectF{area.left(), area.top(), width, area.height()}, ring);
            painter.fillRect(QRectF{area.right() - width, area.top(), width, area.height()}, ring);
            painter.end();
            // The ends reach as far down as the radius.
            const QRect middle{0, 10 + 16, painted.width(), static_cast<int>(size.height()) - 2 * 16};
            EXPECT_EQ(largestDifference(painted.copy(middle), expected.copy(middle)), 0)
                << width << " wide, " << size.width();
        }
    }
}

TEST_F(Kit, ALargeBoxEndingWithinAPixelIsExactlyItsOutline)
{
    // A card as high as its texts, with a plain border, a translucent one, a thick one and none.
    const Color sand{0xFFF6ECE0};
    const Decoration borders[] = {
        {.fill = sand, .border = Color{0xFFE8EBED}, .radius = 16},
        {.fill = sand, .border = Color{0x1AFFFFFF}, .radius = 16},
        {.fill = sand, .border = Color{0xFF00897B}, .borderWidth = 2, .radius = 16},
        {.fill = sand, .radius = 16},
    };
    for (const Decoration& decoration : borders) {
        for (const QSizeF size : {QSizeF{362, 505.9}, QSizeF{362, 414.3}, QSizeF{700, 236.5}}) {
            EXPECT_EQ(largestDifference(boxOf(size, decoration), outlineOf(size, decoration)), 0)
                << size.width() << "x" << size.height() << " border " << decoration.borderWidth().px();
        }
    }
}

TEST_F(Kit, AStrokedBoxIsExactlyThePensOutline)
{
    // A card's shadow under it, as it starts and as it waits, at its place within a pixel or off it; and a box too
    // short to have straight sides between its ends.
    struct Case {
        QRectF area;
        QPen pen;
    };
    const Case cases[] = {
        {{6, 7, 362, 505.9}, QPen{QColor{0, 137, 123, 41}, 8}},
        {{6, 7, 362, 440.9}, QPen{QColor{0, 0, 0, 20}, 2}},
        {{6.3, 7.5, 200.4, 300.2}, QPen{QColor{0, 137, 123, 41}, 8}},
        {{6, 7, 120, 40}, QPen{QColor{0, 0, 0, 20}, 2}},
    };
    for (const Case& box : cases) {
        for (const QColor beneath : {QColor{Qt::transparent}, QColor{Qt::white}}) {
            const auto paint = [&](bool directly) {
                QImage picture{QSize{390, 530}, QImage::Format_ARGB32_Premultiplied};
                picture.fill(beneath);
                QPainter painter{&picture};
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                if (directly) {
                    painter.setPen(box.pen);
                    painter.drawPath(roundedPath(box.area, 16));
                } else {
                    // Twice: once to keep its picture, once from it.
                    strokeRoundedBox(painter, box.area, 16, box.pen);
                    picture.fill(beneath);
                    strokeRoundedBox(painter, box.area, 16, box.pen);
                }
                return picture;
            };
            EXPECT_EQ(largestDifference(paint(false), paint(true)), 0)
                << box.area.height() << " on " << beneath.alpha();
        }
    }
}

TEST_F(Kit, ASmallRoundedBoxLooksAsItsOutlineEachTimeAndWithinAPixel)
{
    const Color sand{0xFFF6ECE0};
    const Decoration pill{.fill = sand, .border = Color{0x99B26500}, .borderWidth = 1.5, .radius = fullyRounded};
    const Decoration dot{.fill = Color{0xFF2E7D32}, .radius = fullyRounded};
    const Decoration ring{.border = Color{0xFFC62828}, .radius = 10};
    for (const QPointF offset : {QPointF{}, QPointF{0.3, 0.5}, QPointF{0.75, 0}}) {
        for (const auto& [size, decoration] :
             {std::pair{QSizeF{60.7, 24}, pill}, std::pair{QSizeF{8, 8}, dot}, std::pair{QSizeF{70, 24}, ring}}) {
            const QImage expected = outlineOf(size, decoration, offset);
            // The second is laid down from the first's picture.
            EXPECT_LE(largestDifference(boxOf(size, decoration, offset), expected), 1) << size.width();
            EXPECT_LE(largestDifference(boxOf(size, decoration, offset), expected), 1) << size.width();
        }
    }
}

TEST_F(Kit, ARepeatedLargeBoxLooksAsItsOutlineEachTimeAndWithinAPixel)
{
    const Color sand{0xFFF6ECE0};
    // A card's timer, late and on time, and a box too large to keep.
    const Decoration late{.fill = sand, .border = Color{0x4DC62828}, .borderWidth = 1, .radius = 16};
    const Decoration onTime{.fill = sand, .radius = 16};
    for (const QPointF offset : {QPointF{}, QPointF{0.3, 0.5}}) {
        for (const auto& [size, decoration] : {std::pair{QSizeF{147, 72}, late}, std::pair{QSizeF{147.4, 72}, onTime},
                                               std::pair{QSizeF{300, 90}, onTime}}) {
            const QImage expected = outlineOf(size, decoration, offset);
            for (int time = 0; time < 2; ++time) {
                QImage picture{(size + QSizeF{20, 20}).toSize(), QImage::Format_ARGB32_Premultiplied};
                picture.fill(Qt::white);
                QPainter painter{&picture};
                paintRepeatedDecoration(painter, QRectF{QPointF{10, 10} + offset, size}, decoration);
                painter.end();
                EXPECT_LE(largestDifference(picture, expected), 1) << size.width() << " time " << time;
            }
        }
    }
}

TEST_F(Kit, APicturesOpaquePartIsFoundAndItsShadowIsNot)
{
    // A card's picture: a translucent shadow round an opaque surface with a mark on it.
    QPixmap picture{60, 50};
    picture.fill(Qt::transparent);
    {
        QPainter painter{&picture};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect{0, 0, 60, 50}, QColor{0, 0, 0, 40});
        painter.setBrush(QColor{0xF6, 0xEC, 0xE0});
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF{4, 3, 52, 44}, 8, 8);
        painter.fillRect(QRect{20, 20, 10, 6}, QColor{0xB2, 0x65, 0x00});
    }
    const QRect core{14, 13, 32, 24};
    ASSERT_EQ(opaquePart(picture, core), core);
    EXPECT_TRUE(opaquePart(picture, {0, 0, 10, 10}).isEmpty()) << "the shadow is see-through";
}

} // namespace
} // namespace vantrel::test
