/*
 * Checks printed blocks by the ink they leave and the words they hold. `printed` sends a block
 * through the encoder and a virtual printer, and `marksOf` cuts that paper into marks whose places
 * and sizes show order and direction. `captureView` gives the picture before encoding, used for
 * heights and colours, and `wording` compares texts without drawing.
 */
#include "printing.h"

#include "features/printer/layouts/capture.h"
#include "features/printer/layouts/receipt_ui.h"
#include "features/printer/layouts/report_ui.h"
#include "support/paper.h"

namespace vantrel::printer {
namespace {

using namespace blocks;
using testing::ElementsAre;

/// The marks on one printed line from left to right; ink less than `gap` dots apart is one mark.
QList<QRect> marksOf(const PrintBlock& line, int gap = 1)
{
    const QImage paper = printed(padded(line, {0, 20}));
    QList<QRect> marks;
    for (int x = 0; x < paper.width(); ++x) {
        // One column of dots is examined at a time, and its ink is moved back to the column's
        // place on the paper.
        const QRect ink = test::inkBounds(paper.copy(x, 0, 1, paper.height())).translated(x, 0);
        if (ink.isEmpty())
            continue;
        // Neighbouring columns differ by 1, so the default `gap` joins only touching ink. A `gap`
        // of 12 also bridges up to 11 blank columns.
        if (!marks.isEmpty() && x - marks.last().right() <= gap)
            marks.last() |= ink;
        else
            marks << ink;
    }
    return marks;
}

TEST(PrintText, ArabicIsJoinedAndRunsRightToLeftAlsoWithLetterSpacing)
{
    for (const double letterSpacing : {0.0, 2.2}) {
        // Spacing out letters could pull joined Arabic apart, which would show as more than two
        // marks.
        const QList<QRect> marks = marksOf(text("لا مستقبل", {.size = 24, .letterSpacing = letterSpacing}));
        ASSERT_EQ(marks.size(), 2) << "one unbroken mark for each word";
        EXPECT_GT(marks[0].width(), 3 * marks[1].width()) << "the short first word is on the right";
        EXPECT_GT(marks[1].right(), 530);
    }
}

TEST(PrintText, FiguresKeepTheirOrderInAnArabicLine)
{
    // The wide gap joins the digits of each number but not the numbers themselves. Plain
    // bidirectional ordering would turn the groups round to 888 88 8 from left to right; the
    // widths prove they stay 8 88 888, with the Arabic word last on the right.
    const QList<QRect> phone = marksOf(text("هنا 8 88 888", {60}), 12);
    ASSERT_EQ(phone.size(), 4);
    EXPECT_LT(phone[0].width(), phone[1].width());
    EXPECT_LT(phone[1].width(), phone[2].width());

    const QList<QRect> discount = marksOf(text("هنا -8", {60}));
    ASSERT_EQ(discount.size(), 3);
    EXPECT_LT(discount[0].height(), 15) << "the minus sign is left of its figure";
}

TEST(PrintText, TooLongATextWrapsEndsInAnEllipsisOrShrinks)
{
    // A word without spaces has nowhere to break, so it must be split inside.
    const QString word(60, 'W');
    const auto heightOf = [&](const PrintTextOptions& options) {
        const PrintBlock block = padded(text(word, {20}, options), {20});
        const QImage image = captureView(block);
        // Padding of 20 on a page 500 dots wide leaves dots 20 to 479; one more is allowed on
        // either side.
        EXPECT_TRUE(QRect(19, 0, 462, image.height()).contains(test::inkBounds(image)));
        return image.height();
    };
    EXPECT_EQ(heightOf({}), 3 * 26);
    EXPECT_EQ(heightOf({.maxLines = 2}), 2 * 26);
    EXPECT_LT(heightOf({.scaleDown = true}), 26);

    // Left to right puts the ellipsis at the right end, so the last mark is one of its dots.
    const QList<QRect> cut = marksOf(text(word, {20}, {.direction = Qt::LeftToRight, .maxLines = 1}));
    EXPECT_LT(cut.last().height(), 6) << "a dot of the ellipsis";
}

TEST(PrintBlocks, RowsStartAtThePagesStartSide)
{
    const PrintBlock line = row({circle(20, 0, true), expanded(gap(0)), circle(10, 0, true)});
    const QList<QRect> english = marksOf(directed(Qt::LeftToRight, line));
    const QList<QRect> arabic = marksOf(directed(Qt::RightToLeft, line));
    // The page of 500 dots is centred on paper of 576, so it spans dots 38 to 537. The larger
    // circle touches the left edge in English and the right edge in Arabic.
    EXPECT_EQ(std::pair(english[0].left(), english[0].width()), std::pair(38, 20));
    EXPECT_EQ(std::pair(arabic[1].right(), arabic[1].width()), std::pair(537, 20));
}

TEST(PrintBlocks, StatLinesStandBetweenTheCellsOnEitherPage)
{
    const auto linesOf = [](Qt::LayoutDirection direction) {
        QList<int> lines;
        for (const QRect& mark :
             marksOf(directed(direction, ReceiptUi::statRow({{"a", "1"}, {"b", "2"}, {"c", "3"}})))) {
            // Only a dividing line is one dot wide and this tall, which leaves out letters and
            // figures. Subtracting the margin of 38 gives places on the page, near its thirds at
            // 166 and 333.
            if (mark.width() == 1 && mark.height() > 40)
                lines << mark.left() - 38;
        }
        return lines;
    };
    EXPECT_THAT(linesOf(Qt::LeftToRight), ElementsAre(166, 333));
    EXPECT_THAT(linesOf(Qt::RightToLeft), ElementsAre(166, 333));
}

TEST(PrintBlocks, QrCodesFallOnWholeDotsAndScanUpToASignedInvoicesLength)
{
    for (const int length : {20, 120, 700}) {
        const QString payload = QString{"aZ3+/"}.repeated(length / 5);
        const PrintBlock code = centred(qrCode(payload, 190, 10));
        EXPECT_THAT(test::readQrCodes(printed(code)), ElementsAre(payload));

        const QImage image = captureView(code);
        // Indexing gives one entry for each colour, so 2 means pure black and white; a module edge
        // falling between dots would add greys.
        EXPECT_EQ(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 2) << "no grey edges";
        EXPECT_GE(test::inkBounds(image).top(), 10);
        // The longest payload outgrows the asked 190 dots: 89 modules of 2 dots plus a margin of
        // 10 on either side make 198.
        EXPECT_EQ(image.height(), length < 700 ? 190 : 198);
    }
}

TEST(PrintBlocks, APictureCaptureScalesWithItsPixelRatio)
{
    const PrintBlock page = receiptPaper("ar", {rule(2)});
    const QImage image = QImage::fromData(captureViewAsPng(page, 384, 2));
    // Everything doubles: a width of 384 becomes 768, the margins of 12 and 16 become 24 and 32,
    // and the rule of 2 becomes 4.
    EXPECT_EQ(image.size(), QSize(768, 68));
    EXPECT_EQ(test::inkBounds(image), QRect(24, 32, 720, 4));
    EXPECT_THROW(captureViewAsPng({}, 384), Error);
}

TEST(ReportBlocks, SayWhatTheyAreGiven)
{
    EXPECT_EQ(wording(ReportUi::leaderRow("Cash out", "5.00", {.sign = "−"})), "|−|Cash out|5.00|");
    EXPECT_EQ(wording(ReportUi::heroBox("SAR", "TOTAL", "9.00")), "|TOTAL|9.00 SAR|");
    EXPECT_EQ(wording(ReportUi::resultBox("1.00", "Over", "")), "|Over|1.00|");
    // An empty note, as in the box before, leaves no entry at all; a warning gets "! " in front.
    EXPECT_EQ(wording(ReportUi::resultBox("1.00", "Short", "Less", "Check")), "|Short|1.00|Less|! Check|");
    EXPECT_EQ(wording(ReportUi::reportFooter(false, "07:05", "S-7")), "|— END OF REPORT —|REF · S-7|Printed 07:05|");
    EXPECT_EQ(wording(ReportUi::reportFooter(true, "07:05", "S-7")),
              "|— نهاية التقرير · END OF REPORT —|REF · S-7|طُبِع 07:05|");
}

} // namespace
} // namespace vantrel::printer
