/*
 * Report views are built from hand-made figures, pushed onto the app's root navigator and judged
 * by the text, named parts and pixels they show. The ReportViews tests need the window that SetUp
 * opens, since show() pushes a page into it. The ReportBlocks tests do without a window: they call
 * formatting helpers directly or paint onto an image. Expected texts come from said(), so they
 * follow the language in use.
 */
#include "features/reports/presentation/views/financial_report_view.h"
#include "features/reports/presentation/views/report_blocks.h"
#include "features/reports/presentation/views/sales_report_views.h"
#include "shared/kit/canvas.h"
#include "shared/ui.h"
#include "support/journey.h"

#include <QAbstractItemView>
#include <QImage>
#include <QScrollArea>

namespace vantrel::reports {
namespace {

using namespace test;

/// A report view alone on a page of the program's window, in English.
class ReportViews : public Journey {
protected:
    // Waiting for the login page lets the navigator finish its first route before a test pushes a
    // view on top of it.
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        waitForPage(Routes::login);
    }

    // Pushes without popping, so on a second call in one test the earlier view still lies beneath
    // the new one. The Scroll around the view is also the page that the bar list test looks for
    // among the list's parents.
    static void show(const Node& view)
    {
        rootNavigatorKey->push(Scroll{view});
        settle();
    }
};

// Each row has two cells, to match the two columns of the table below; a count of 0 gives an empty
// table.
QList<QStringList> rows(int count)
{
    QList<QStringList> made;
    for (int i = 0; i < count; ++i)
        made.append({"Item " + QString::number(i), QString::number(i)});
    return made;
}

// The fraction is taken of the magnitude, so -30 of 30 fills the bar, and it is capped, so 50 of
// 30 gives 1 and not 1.67.
TEST(ReportBlocks, ScaleBarsToTheLargestShownMagnitude)
{
    EXPECT_EQ(barFraction(-30, 30), 1);
    EXPECT_DOUBLE_EQ(barFraction(10, 30), 1.0 / 3);
    EXPECT_EQ(barFraction(0, 30), 0);
    // With nothing but zeros to show, the largest value is 0, and the result must be 0 and not the
    // outcome of a division by zero.
    EXPECT_EQ(barFraction(0, 0), 0);
    EXPECT_EQ(barFraction(50, 30), 1);
    // The percentage is rounded to a whole number and followed by U+200F, the invisible
    // right-to-left mark, which a comparison with plain "34%" would miss.
    EXPECT_EQ(percentText(33.5), "34%\u200F");
    EXPECT_EQ(quantityText(12), "12");
    EXPECT_EQ(quantityText(2.5), "2.50");
    // The blank English name counts as missing, so even in English the Arabic one is used, with
    // its outer spaces trimmed.
    EXPECT_EQ(displayName("en", "  فرع  ", " "), "فرع");
    EXPECT_EQ(displayName("ar", "العليا", "Olaya"), "العليا");
}

TEST_F(ReportViews, ATableShowsFiftyRowsAndSaysHowManyItLeftOut)
{
    const auto table = [](int count) {
        return ReportTableCard{{.title = QString{"Table"},
                                .icon = Icons::inboxOutlined,
                                .columns = {QString{"Item"}, QString{"Count"}},
                                .rows = rows(count)}}
            .named("table");
    };
    // Exactly 50 rows fit without a note; the 51st is what brings up "50 / 51".
    show(table(50));
    EXPECT_FALSE(find("table/reportShowingFirst"));
    show(table(51));
    EXPECT_EQ(textOf("table/reportShowingFirst"), said("reportShowingFirst") + " 50 / 51");
    show(table(0));
    EXPECT_TRUE(shows(said("reportNoRows")));
    EXPECT_TRUE(shows("Table"));
}

TEST_F(ReportViews, ABarListShowsItsLimitScaledToTheBarsItShows)
{
    QList<ReportBar> bars;
    // Bars are worth their index, 0 to 69, except bar 65 with 1000. The limit of 62 keeps bars 0
    // to 61, so the outlier is cut off and 61 is the largest value left.
    for (int i = 0; i < 70; ++i)
        bars.append({"Day " + QString::number(i), i == 65 ? 1000.0 : i, QString::number(i)});
    show(ReportBarListCard{{.title = QString{"Sales"}, .icon = Icons::showChart, .bars = bars, .limit = 62}}.named(
        "bars"));
    EXPECT_EQ(textOf("bars/reportShowingFirst"), said("reportShowingFirst") + " 62 / 70");
    auto* list = qobject_cast<QAbstractItemView*>(find("bars/reportBars"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->model()->rowCount(), 62);

    // The 1,000 beyond the limit sets no scale: the last bar shown, 61, fills its track, and 30 about half of it. A
    // list as high as its rows paints only what is in the page's view, so each row is brought into it first.
    QScrollArea* page = nullptr;
    // Climbs from the list to the nearest enclosing scroll area. The list itself scrolls too, but
    // a QAbstractItemView is no QScrollArea, so the cast picks out the page.
    for (QWidget* up = list->parentWidget(); up && !page; up = up->parentWidget())
        page = qobject_cast<QScrollArea*>(up);
    ASSERT_TRUE(page);
    // ensureVisible() expects coordinates of the scrolled content, hence the mapping to
    // page->widget(). The picture is taken after settling, once the scroll has taken effect.
    const auto rowPicture = [&](int row) {
        const QRect area = list->visualRect(list->model()->index(row, 0));
        const QPoint centre = list->viewport()->mapTo(page->widget(), area.center());
        page->ensureVisible(centre.x(), centre.y(), 0, area.height());
        settle();
        return list->viewport()->grab(area).toImage();
    };
    const QColor filled = AppColors::iconColor.resolve();
    const QImage last = rowPicture(61);
    const QImage middle = rowPicture(30);
    // Half way down the track, which ends each row but the last 12 above its end.
    const int lastTrack = last.height() - 4;
    // Measured from the top, the track lies at the same place in both rows. The middle row is
    // taller by the gap beneath its track, so the last row's height serves for both.
    const int middleTrack = last.height() - 4;
    EXPECT_EQ(last.pixelColor(last.width() - 7, lastTrack), filled);
    // Bar 30 of 61 fills about 49% of its track: a quarter of the way along is coloured, and the
    // far end is not.
    EXPECT_EQ(middle.pixelColor(middle.width() / 4, middleTrack), filled);
    EXPECT_NE(middle.pixelColor(middle.width() - 7, middleTrack), filled);
}

TEST_F(ReportViews, TheFinancialReportShowsWhatItsAnswerHolds)
{
    ReportTotalsModel totals{.returnedTotal = 0.01, .onlineTotal = 0, .cashTotal = 100, .gross = 100, .netProfit = -5};
    // Two amounts of 1.004 are rounded to 1.00 each before adding, which gives the 2.00 expected
    // below; rounding their sum, 2.008, would give 2.01. Keeta comes without a label and gets its
    // name from its id, while app_1 brings its own.
    totals.cashierDeliveryApps = {{"keeta", {}, 2, {}, {}, 1.004}, {"app_1", QString{"Our app"}, 1, {}, {}, 1.004}};
    show(FinancialReportView{FinancialSummary::from(totals)});
    EXPECT_TRUE(textOf("reportGross").contains(said("reportGrossWithoutReturns")));
    EXPECT_TRUE(textOf("reportNetProfit").contains("-5.00"));
    EXPECT_FALSE(find("cashierAppsRow"));
    EXPECT_TRUE(textOf("deliveryAppsTotal").contains("2.00"));
    EXPECT_FALSE(textOf("deliveryAppsTotal").contains(said("vat")));
    EXPECT_TRUE(textOf("deliveryApp_app_1").contains("Our app"));
    EXPECT_TRUE(textOf("deliveryApp_keeta").contains("Keeta"));
    EXPECT_TRUE(textOf("paymentSplitDonut").contains("100%"));
    EXPECT_FALSE(textOf("paymentSplitDonut").contains(said("reportDeliveryApps")));

    // A total the server sends, even 0, is the one shown.
    totals.cashierDeliveryAppsTotal = 0;
    show(FinancialReportView{FinancialSummary::from(totals)});
    EXPECT_TRUE(find("cashierAppsRow"));
    EXPECT_TRUE(textOf("deliveryAppsTotal").contains("0.00"));

    // Taxes and a profit alone, with no gross, still count as a period without sales.
    show(FinancialReportView{FinancialSummary::from({.taxesAmount = 3, .netProfit = 2})});
    EXPECT_TRUE(shows(said("reportNoSalesTitle")));
}

TEST_F(ReportViews, PhoneFiguresKeepOneWidthWhateverTheirDigits)
{
    resize(phoneWindow);
    show(Column{ReportPhoneKv{QString{"Cash"}, QString{"111.11 SAR"}}.named("ones"),
                ReportPhoneKv{QString{"Card"}, QString{"888.88 SAR"}}.named("eights")});
    // Takes the last direct child of the row as its figure, so the labels, Cash and Card, do not
    // affect the comparison.
    const auto widthOf = [](const QString& row) {
        const QList<QWidget*> parts = find(row)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return parts.last()->sizeHint().width();
    };
    EXPECT_EQ(widthOf("ones"), widthOf("eights"));
    // Two widths of 0 would also be equal, so this makes sure that something was measured.
    EXPECT_GT(widthOf("ones"), 0);
}

TEST(ReportBlocks, TheDonutFillsTheRingWithItsOneShare)
{
    QImage picture{120, 120, QImage::Format_ARGB32};
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture's pixels are read.
        QPainter painter{&picture};
        paintDonut(painter, picture.rect(), {{Color{0xFF0000FF}, 0}, {Color{0xFF00FF00}, 100}}, Qt::black);
    }
    // Every point of the ring is the cash colour over the track, top, bottom and both sides.
    for (const QPoint point : {QPoint{60, 8}, QPoint{60, 111}, QPoint{8, 60}, QPoint{111, 60}})
        EXPECT_EQ(picture.pixelColor(point), QColor(0, 255, 0)) << point.x() << "," << point.y();
    // The centre keeps the white background, so it is a ring and not a full disc.
    EXPECT_EQ(picture.pixelColor(60, 60), QColor(Qt::white));
}

TEST_F(ReportViews, StockShowsBranchesOnlyForItemsHeldInSeveral)
{
    // Rice is split over two branches and Oil lies in one, so reportStock_a is expected and
    // reportStock_b is not.
    const StorageQuantitiesReportModel stock{{
        {.id = "a", .nameEN = "Rice", .unitLabelAR = "كغ", .branchesQuantity = {{"", "North", 1.5}, {"", "South", 1}}},
        {.id = "b", .nameEN = "Oil", .branchesQuantity = {{"", "North", 3}}},
    }};
    show(StorageQuantitiesReportView{stock});
    EXPECT_TRUE(find("reportStock_a"));
    EXPECT_FALSE(find("reportStock_b"));
    EXPECT_TRUE(shows("Rice"));
}

} // namespace
} // namespace vantrel::reports
