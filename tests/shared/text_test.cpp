#include "shared/kit/text_layout.h"

#include "core/theme/app_fonts.h"

#include <gmock/gmock.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <numeric>

namespace vantrel::test {
namespace {

/// The dark dots of `picture` between two columns, as rows of column numbers.
QList<QList<int>> inkBetween(const QImage& picture, int from, int to)
{
    QList<QList<int>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        QList<int> row;
        for (int x = from; x < to; ++x) {
            if (qGray(picture.pixel(x, y)) < 128)
                row.append(x);
        }
        if (!row.isEmpty() || !rows.isEmpty())
            rows.append(row);
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

/// The columns of the mark that ends `text`: the last run of inked columns in the direction the text is read.
std::pair<int, int> lastMarkOf(const QImage& picture, bool rightToLeft)
{
    QList<bool> inked(picture.width());
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height() && !inked[x]; ++y)
            inked[x] = qGray(picture.pixel(x, y)) < 128;
    }
    const int step = rightToLeft ? 1 : -1;
    int edge = rightToLeft ? 0 : picture.width() - 1;
    while (!inked[edge])
        edge += step;
    int other = edge;
    while (inked[other + step])
        other += step;
    return {std::min(edge, other), std::max(edge, other) + 1};
}

// Set in the main font, "✓" is a near-symmetric V that reads as the Arabic digit seven after a dish's name. A check
// has its point well left of its middle, under a short left arm.
TEST(Text, TheCheckAfterAnAddedDishReadsAsACheckInBothLanguages)
{
    for (const auto& [text, rightToLeft] : {std::pair{"حمص بالطحينة ✓", true}, {"Hummus ✓", false}}) {
        const TextBlock block{text, {.size = 40, .weight = 600}};
        QImage picture{block.naturalWidth() + 20, block.heightAt(10'000) + 20, QImage::Format_RGB32};
        picture.fill(Qt::white);
        QPainter painter{&picture};
        block.paint(painter, picture.rect().adjusted(10, 10, -10, -10), Qt::black);
        painter.end();

        const auto [from, to] = lastMarkOf(picture, rightToLeft);
        const QList<QList<int>> ink = inkBetween(picture, from, to);
        ASSERT_GT(ink.size(), 10) << text;
        const QList<int>& bottom = ink.last();
        const double point = (std::accumulate(bottom.begin(), bottom.end(), 0.0) / bottom.size() - from) / (to - from);
        const auto leftArmTop = std::ranges::find_if(
            ink, [&](const QList<int>& row) { return !row.isEmpty() && row.first() - from < (to - from) / 4; });
        // The main font's mark has its point at 0.4 and a left arm that starts a quarter of the way down.
        EXPECT_LT(point, 1 / 3.0) << text;
        EXPECT_GT(leftArmTop - ink.begin(), ink.size() * 0.4) << text << ": the left arm is about as tall as the right";
    }
}

/// `text` in `style`, set by a block of its own that is gone once it has painted.
QImage setAlone(const QString& text, const TextStyle& style)
{
    const TextBlock block{text, style};
    QImage picture{block.naturalWidth() + 20, block.heightAt(10'000) + 20, QImage::Format_RGB32};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    block.paint(painter, picture.rect().adjusted(10, 10, -10, -10), Qt::black);
    return picture;
}

// A text set once is shared by the blocks set in the same font after it, as a dialog asked again sets its texts.
TEST(Text, ATextSetAgainLooksAsItDidAndInAnotherFontIsSetAfresh)
{
    const QString text = "حمص بالطحينة 12";
    const QImage first = setAlone(text, {.size = 30});
    const QImage larger = setAlone(text, {.size = 45});
    const QImage bold = setAlone(text, {.size = 30, .weight = 700});
    EXPECT_GT(larger.width(), first.width() * 1.3);
    EXPECT_NE(bold, first);
    EXPECT_EQ(setAlone(text, {.size = 30}), first);
    EXPECT_EQ(setAlone(text, {.size = 45}), larger);
}

/// `text` in a rectangle of `area` on white, by `drawText` or by a kept line.
QImage drawnIn(const QString& text, QRect area, Qt::Alignment alignment, Qt::LayoutDirection direction, bool kept)
{
    QImage picture{area.size() + QSize{40, 20}, QImage::Format_RGB32};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    painter.setLayoutDirection(direction);
    painter.setFont(TextStyle{.size = 13}.font());
    painter.setPen(Qt::black);
    // Away from the picture's edges, which would cut what the rectangle does not.
    area.translate(20, 10);
    if (kept)
        KeptLine{text, painter}.paint(painter, area, alignment);
    else
        painter.drawText(area, static_cast<int>(alignment), text);
    return picture;
}

TEST(Text, ALineHeightToldFromItsStyleIsTheHeightOfALineSetInIt)
{
    const QList<TextStyle> styles{{.size = 22, .weight = 600},
                                  {.size = 33, .weight = 700, .lineHeight = 1.2},
                                  {.size = 20, .lineHeight = 1.4, .italic = true},
                                  {.role = TextRole::caption},
                                  {.size = 13.5, .weight = 500, .lineHeight = 1.05}};
    for (const TextStyle& style : styles)
        EXPECT_EQ(TextBlock::lineHeightOf(style), (TextBlock{"Total 14.50 SAR", style}.heightAt(10'000)))
            << style.pointSize().px();
}

TEST(Text, AKeptLineLooksAsTheTextDrawnInItsPlace)
{
    const QStringList texts{
        "Shawarma plate", "شاورما عربي", "1,250.50",     "12.5 ر.س",      "Grilled حلومي cheese", "x",
        " padded ",       "two\nlines",  "Fish & chips", "حمص بالطحينة ✓"};
    const std::array alignments{Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                Qt::AlignHCenter | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom | Qt::AlignAbsolute};
    // Roomy, and too narrow for the text, which is then cut at the rectangle's sides.
    const std::array areas{QRect{0, 0, 220, 30}, QRect{0, 0, 37, 30}};
    for (const QString& text : texts) {
        for (const Qt::Alignment alignment : alignments) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                for (const QRect& area : areas) {
                    ASSERT_EQ(drawnIn(text, area, alignment, direction, true),
                              drawnIn(text, area, alignment, direction, false))
                        << text.toStdString() << ", alignment " << alignment.toInt() << ", "
                        << (direction == Qt::RightToLeft ? "right to left" : "left to right") << ", " << area.width();
                }
            }
        }
    }
}

// A row's height comes from the metrics that the font engine reports, and the dots under Arabic letters may lie
// past them: a kept line lower than its room is drawn whole, and one too wide for it is cut at the sides alone.
TEST(Text, AKeptLineIsNeverCutAboveOrBelow)
{
    const QString text = "مبيعات البريد";
    const QFont font = TextStyle{.size = 13}.font();
    const QFontMetrics metrics{font};
    const auto drawn = [&](QRect area, bool kept) {
        QImage picture{area.width() + 40, 3 * metrics.height(), QImage::Format_RGB32};
        picture.fill(Qt::white);
        QPainter painter{&picture};
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.setFont(font);
        painter.setPen(Qt::black);
        area.translate(20, metrics.height());
        if (kept) {
            KeptLine{text, painter}.paint(painter, area, Qt::AlignRight | Qt::AlignTop);
        } else {
            painter.setClipRect(QRect{area.left(), 0, area.width(), picture.height()});
            painter.drawText(area, Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, text);
        }
        return picture;
    };
    // Down to just below the baseline.
    const int low = metrics.ascent() + 1;
    for (const QRect& area : {QRect{0, 0, metrics.horizontalAdvance(text) + 4, low}, QRect{0, 0, 40, low}}) {
        const QImage kept = drawn(area, true);
        EXPECT_EQ(kept, drawn(area, false)) << area.width();
        // Not cut at the room's foot: the dots lie below it.
        const int foot = metrics.height() + area.height();
        EXPECT_FALSE(inkBetween(kept.copy(0, foot, kept.width(), kept.height() - foot), 0, kept.width()).isEmpty())
            << area.width();
    }
}

TEST(Text, AKeptLineIsMadeAgainForAnotherFontOrDirection)
{
    QImage picture{10, 10, QImage::Format_RGB32};
    QPainter painter{&picture};
    painter.setFont(TextStyle{.size = 13}.font());
    const KeptLine line{"Olaya", painter};
    EXPECT_TRUE(line.suits(painter));
    painter.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(line.suits(painter));
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(TextStyle{.size = 13, .weight = 700}.font());
    EXPECT_FALSE(line.suits(painter));
}

/// The families of the fonts that set `text`, in a block of the kit, run by run.
QStringList familiesSetting(const QString& text)
{
    QTextLayout layout{text, AppFonts::withoutFallback(TextStyle{.size = 20}.font())};
    layout.setFormats(AppFonts::fallbacks(text));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        EXPECT_FALSE(run.glyphIndexes().contains(0)) << text.toStdString() << ": a missing glyph";
        families.append(run.rawFont().familyName());
    }
    return families;
}

// The marks that keep a price left to right have no glyph in any of the till's fonts. Looked for in each fallback,
// they loaded a font of the system for every size of text; they need none, and characters that the main font lacks
// still come from the fallback that has them.
TEST(Text, OnlyTheCharactersThatTheMainFontLacksAreLookedForInItsFallbacks)
{
    const QString plex = "IBM Plex Sans Arabic";
    const QString price = QChar{0x2066} + QString{"12.50 ر.س"} + QChar{0x2069};
    // Each text, and the fallback that must set some of it. None of the system's fonts is needed.
    const QList<std::pair<QString, QString>> cases{
        {"الإجمالي " + price, {}},
        {price, {}},
        {QString{"شاي "} + QChar{0x200C} + "بالنعناع", {}},
        {"حمص ✓", "DejaVu Sans"},
        {"Tea 🍵", "Noto Emoji"},
        // A variation selector and a joiner stay with the emoji that they belong to.
        {"🍵️ and 👩‍🍳", "Noto Emoji"},
    };
    const QStringList bundled{plex, "DejaVu Sans", "Noto Emoji"};
    for (const auto& [text, fallback] : cases) {
        QStringList found = familiesSetting(text);
        found.removeDuplicates();
        found.sort();
        QStringList wanted{plex};
        if (!fallback.isEmpty())
            EXPECT_TRUE(found.contains(fallback)) << text.toStdString() << ": " << found.join(", ").toStdString();
        else
            EXPECT_EQ(found, wanted) << text.toStdString();
        for (const QString& family : found)
            EXPECT_TRUE(bundled.contains(family)) << text.toStdString() << ": " << family.toStdString();
    }

    // The marks themselves draw nothing.
    const auto drawn = [](const QString& text) {
        const TextBlock block{text, {.size = 20, .ltr = true}};
        QImage picture{160, 40, QImage::Format_RGB32};
        picture.fill(Qt::white);
        QPainter painter{&picture};
        block.paint(painter, picture.rect(), Qt::black);
        return picture;
    };
    EXPECT_EQ(drawn(QChar{0x2066} + QString{"12.50"} + QChar{0x2069}), drawn("12.50"));
}

} // namespace
} // namespace vantrel::test
