#include "kit_fixture.h"

#include "shared/kit/painting.h"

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
    // Small enough to be painted ring by ring, and large enough to be stretched along its sides.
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

} // namespace
} // namespace vantrel::test
