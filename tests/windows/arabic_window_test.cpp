#include "shared/arabic_ink.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

/// A line drawn in the three ways, one above the other, in a window of its own.
class Lines : public QWidget {
public:
    Lines(QString text, double size) : text_(std::move(text)), size_(size), band_(lineBand(text_, size))
    {
        setLayoutDirection(Qt::RightToLeft);
        setFixedSize(band_.width(), 3 * band_.height());
    }

    QRect band(DrawnBy way) const { return {QPoint{0, static_cast<int>(way) * band_.height()}, band_}; }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        for (const DrawnBy way : {DrawnBy::kit, DrawnBy::drawText, DrawnBy::outline})
            paintLine(painter, text_, size_, way, band(way));
    }

    QString text_;
    double size_;
    QSize band_;
};

// On the screen, as the program's windows show text: the dots under the line are as the painter's own text and the
// letters' outlines have them.
TEST(ArabicWindow, TheDotsBelowTheLineAreDrawnWholeOnTheScreen)
{
    const double size = 14;
    for (const QString& text : dottedWords) {
        Lines lines{text, size};
        lines.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lines));
        QTest::qWait(50);
        const QImage shown = lines.screen()->grabWindow(lines.winId()).toImage();
        const InkUnderLine kit = inkUnderLine(shown, lines.band(DrawnBy::kit));
        const InkUnderLine drawn = inkUnderLine(shown, lines.band(DrawnBy::drawText));
        const InkUnderLine outline = inkUnderLine(shown, lines.band(DrawnBy::outline));
        const std::string what = text.toStdString() + " at " + std::to_string(size);
        EXPECT_NEAR(kit.rows, drawn.rows, 1) << what;
        EXPECT_NEAR(kit.ink, drawn.ink, std::max(0.5, drawn.ink / 5)) << what;
        EXPECT_GE(kit.rows, outline.rows - 1) << what;
        EXPECT_GE(kit.ink, 0.7 * outline.ink) << what << ", outline " << outline.ink;
    }
}

// The dot of the beh in "المقبلات" is the only ink under its line. Wine's DirectWrite and GDI draw it as a faint speck
// of about two thirds of the ink that FreeType gives it, on Linux as here, and GDI draws some lines not at all.
TEST(ArabicWindow, TheDotOfABehHasTheInkThatFreeTypeGivesIt)
{
    for (const auto& [size, ink] : {std::pair{13.0, 1.24}, {14.0, 1.43}, {16.0, 1.91}}) {
        Lines lines{"المقبلات", size};
        lines.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lines));
        QTest::qWait(50);
        const QImage shown = lines.screen()->grabWindow(lines.winId()).toImage();
        EXPECT_GE(inkUnderLine(shown, lines.band(DrawnBy::kit)).ink, 0.9 * ink) << size;
    }
}

} // namespace
} // namespace vantrel::test
