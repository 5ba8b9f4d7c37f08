#include "shared/arabic_ink.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

// The dots under the line are drawn whole: as deep and with as much ink as the painter's own text and the letters'
// outlines have there. A font engine that draws them as a faint speck fails this, as a box that cuts them would.
TEST(ArabicInk, TheDotsBelowTheLineAreDrawnWhole)
{
    for (const double size : {12.0, 13.0, 14.0, 16.0, 20.0}) {
        for (const QString& text : dottedWords) {
            const QSize band = lineBand(text, size);
            QImage picture{band.width(), 3 * band.height(), QImage::Format_RGB32};
            QPainter painter{&picture};
            painter.setLayoutDirection(Qt::RightToLeft);
            QList<InkUnderLine> under;
            for (const DrawnBy way : {DrawnBy::kit, DrawnBy::drawText, DrawnBy::outline}) {
                const QRect area{QPoint{0, static_cast<int>(way) * band.height()}, band};
                paintLine(painter, text, size, way, area);
                under.append(inkUnderLine(picture, area));
            }
            const auto& [kit, drawn, outline] = std::tie(under[0], under[1], under[2]);
            const std::string what = text.toStdString() + " at " + std::to_string(size);
            EXPECT_NEAR(kit.rows, drawn.rows, 1) << what;
            EXPECT_NEAR(kit.ink, drawn.ink, std::max(0.5, drawn.ink / 5)) << what;
            EXPECT_GE(kit.rows, outline.rows - 1) << what;
            EXPECT_GE(kit.ink, 0.7 * outline.ink) << what << ", outline " << outline.ink;
        }
    }
}

} // namespace
} // namespace vantrel::test
