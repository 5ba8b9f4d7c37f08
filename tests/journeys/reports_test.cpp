/*
 * Drives the reports page through its periods, branches, shifts, exports, refusals and window
 * sizes, with the clock pinned to one day. A test picks something, waits for the widget named
 * after the report and checks its text or the totals request the office received. Report views and
 * the picked report live on between steps, so several tests keep an earlier text, widget or
 * request count and compare it later. Sales are mostly made at the office directly, and the page
 * shows them after a refresh.
 */
#include "features/reports/presentation/page/reports_screen.h"
#include "features/sync/domain/sync_repository.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/shell_driver.h"

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

namespace vantrel::test {
namespace {

const QString totalsRoute = "GET /dashboard/reports/totals";

/// The owner at the desk on 13 December 2026, with weeks of sales behind the restaurant.
class ReportsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The clock is set before the samples are added, so they are laid out around this day. The
        // expected dates and file names below rest on it.
        clock.setNow({QDate{2026, 12, 13}, QTime{15, 0}});
        office.addSampleDay();
        office.addSampleWeeks();
        office.openDrawer(sample::owner);
    }

    void openReports(QSize size = desktopWindow)
    {
        navigation::skipOnboarding();
        openWindow(size);
        signInAs(sample::owner);
        navigation::goTo("reports");
        waitForPage(Routes::reports);
        waitFor("report_financial");
    }

    static void waitForReport(const QString& id) { waitFor("report_" + id); }

    /// How far the middle of the phone strip's tab lies from the middle of what the strip shows.
    static int offCentre(int tab)
    {
        // The result is signed: negative left of the middle, positive right of it. Mapping to the
        // viewport takes the scrolling into account. A tab 80 wide at 160 in a viewport 400 wide
        // has its middle at 200, which gives 0. A missing strip or tab gives the largest int,
        // which fails any check for closeness.
        auto* strip = qobject_cast<QScrollArea*>(find("reportTabs"));
        QWidget* shown = find("reportTabs/tab_" + QString::number(tab));
        if (!strip || !shown)
            return std::numeric_limits<int>::max();
        const int middle = shown->mapTo(strip->viewport(), QPoint{shown->width() / 2, 0}).x();
        return middle - strip->viewport()->width() / 2;
    }
};

TEST_F(ReportsJourney, AManagerReadsTheMonthScopesItAndRefreshes)
{
    openReports();
    // The page opens on today alone, sent as a range with equal ends.
    EXPECT_EQ(office.lastRequest(totalsRoute).target,
              "/dashboard/reports/totals?locale=ar&startTime=13/12/2026&endTime=13/12/2026");

    tap("periodThisMonth");
    waitForReport("financial");
    EXPECT_TRUE(find("deliveryApp_keeta"));
    EXPECT_TRUE(textOf("deliveryApp_app_1").contains("توصيل سعفة"));
    EXPECT_TRUE(find("paymentSplitDonut"));
    EXPECT_TRUE(find("reportDeductions"));
    const QString grossBefore = textOf("reportGross");

    // A sale made now shows after a refresh.
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale(sample::grillPlatter));
    tap("reportsRefresh");
    waitForReport("financial");
    EXPECT_NE(textOf("reportGross"), grossBefore);

    tap("reportBranchPicker");
    tap("scopeOption_1");
    waitForReport("financial");
    // A shift can be picked once a single branch is chosen, and both then go out in the query.
    tap("reportShiftPicker");
    tap("scopeOption_2");
    waitForReport("financial");
    EXPECT_TRUE(office.lastRequest(totalsRoute).target.endsWith("&branches[]=branch-olaya&shifts[]=1"));

    tap("reportBranchPicker");
    tap("scopeOption_0");
    waitForReport("financial");
    // Leaving the single branch drops the picked shift as well, and a note says why.
    EXPECT_EQ(textOf("reportShiftPicker"), "Shift: All shifts");
    EXPECT_TRUE(shows(said("shiftNeedsSingleBranch")));

    tap("reportTile_products_sales");
    waitForReport("products_sales");
    // The table shows its first 50 rows and names the total after the slash.
    EXPECT_TRUE(textOf("reportProductsTable/reportShowingFirst").contains(" 50 / "));
}

TEST_F(ReportsJourney, AReportShownAgainIsTheViewItWasUntilItsAnswerOrLanguageChanges)
{
    openReports();
    // The address is kept only to be compared: finding the same one later proves that the view was
    // set aside and not built again.
    const QWidget* const financial = &waitFor("report_financial");
    const QString gross = textOf("reportGross");
    tap("reportTile_products_sales");
    waitForReport("products_sales");
    // A view set aside can no longer be found on the page, though it still exists.
    EXPECT_FALSE(find("report_financial"));
    tap("reportTile_financial");
    EXPECT_EQ(&waitFor("report_financial"), financial);
    EXPECT_EQ(textOf("reportGross"), gross);

    // A new answer shows, also after a look at another report, and the language reaches the views kept aside.
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale(sample::grillPlatter));
    tap("reportsRefresh");
    waitForReport("financial");
    const QString after = textOf("reportGross");
    EXPECT_NE(after, gross);
    // Changed while the products view is out of sight, so its headings show whether views set
    // aside are translated too.
    setLanguage("en");
    tap("reportTile_products_sales");
    waitForReport("products_sales");
    EXPECT_TRUE(shows(said("reportItem")));
    tap("reportTile_financial");
    EXPECT_EQ(textOf("reportGross"), after);
}

TEST_F(ReportsJourney, ATapRepaintsOnlyTheTwoTilesWhoseChoiceChanged)
{
    /// Counts the paints that reach each tile.
    struct Paints : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Paints are counted under the tile's object name. Returning false lets the event go
            // on, so the tiles still paint as usual.
            if (event->type() == QEvent::Paint)
                ++count[watched->objectName()];
            return false;
        }
        std::map<QString, int> count;
    };
    openReports();
    // Both reports are visited before counting starts, so the paints of building their views do
    // not mix with those of the tap.
    tap("reportTile_products_sales");
    waitForReport("products_sales");
    tap("reportTile_financial");
    waitForReport("financial");
    settle();
    // Qt drops the event filters when this object is destroyed at the end of the test.
    Paints paints;
    for (const reports::ReportDef& report : reports::ReportCatalog::all())
        waitFor("reportTile_" + report.id).installEventFilter(&paints);

    tap("reportTile_products_sales");
    waitForReport("products_sales");
    settle();
    for (const reports::ReportDef& report : reports::ReportCatalog::all()) {
        const bool changed = report.id == "financial" || report.id == "products_sales";
        // A tile that was never painted reads as 0, since the map creates the missing entry.
        EXPECT_EQ(paints.count["reportTile_" + report.id] > 0, changed) << qPrintable(report.id);
    }
}

TEST_F(ReportsJourney, ExportsTheReportOnScreenAndKeepsTheLastFileOnAFailure)
{
    openReports();
    tap("periodThisMonth");
    waitForReport("financial");
    tap("reportExport");
    // The name holds the report and the range, here from the first of the month to today.
    const QString path = folders().documents + "/reports/financial_20261201_20261213.pdf";
    ASSERT_EVENTUALLY(machine.openedFiles.contains(path));
    EXPECT_TRUE(office.lastRequest(totalsRoute).target.endsWith("&export=pdf"));
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.startsWith("%PDF-"));

    // A successful answer with an empty body: the file saved before must keep its content.
    office.failOnce(totalsRoute, Fault::raw(200, {}, {{"Content-Type", "application/pdf"}}));
    tap("reportExport");
    waitUntil([] { return toastText().contains("الملف المُستلم فارغ"); }, "the empty file's toast");
    file.seek(0);
    EXPECT_EQ(file.readAll(), saved);

    // Neither opened nor shared: the manager is told.
    machine.opensFiles = false;
    machine.sharesFiles = false;
    tap("reportExport");
    // Leaves out the toast about the empty file, which may still be up and would otherwise end the
    // wait.
    waitUntil([] { return !toastText().isEmpty() && !toastText().contains("الملف"); }, "the failure's toast");
}

TEST_F(ReportsJourney, SaysWhyAReportIsRefusedAndTriesAgain)
{
    // Two refusals cover the first load and the first retry; the second retry succeeds.
    // openReports() is not used because it waits for a report that would not come.
    office.failOnce(totalsRoute, Fault::error(403, "Forbidden"), 2);
    navigation::skipOnboarding();
    openWindow();
    signInAs(sample::owner);
    navigation::goTo("reports");
    waitFor("reportError");
    EXPECT_TRUE(shows("لا تملك صلاحية عرض التقارير."));
    tap("tryAgain");
    waitFor("reportError");
    tap("tryAgain");
    waitForReport("financial");
}

TEST_F(ReportsJourney, ListsThePaidOnlineOrdersNobodyMarked)
{
    openReports();
    waitFor("reportsAutoCountedBanner");
    EXPECT_TRUE(textOf("reportsAutoCountedHeader").startsWith("2 "));
    tap("reportsAutoCountedHeader");
    const QStringList texts = visibleTexts();
    // With the clock at 15:00 the two orders are from 14:25 and 14:10, and the newer is listed
    // first.
    const QString newest = QDateTime::fromSecsSinceEpoch(clock.unixMillis() / 1000 - 35 * 60).toString("HH:mm");
    const QString oldest = QDateTime::fromSecsSinceEpoch(clock.unixMillis() / 1000 - 50 * 60).toString("HH:mm");
    EXPECT_LT(texts.indexOf(newest), texts.indexOf(oldest));

    const int scans = office.count("GET /dashboard/orders");
    tap("reportsRefresh");
    waitForReport("financial");
    // A refresh loads the report again but does not search the online orders a second time.
    EXPECT_EQ(office.count("GET /dashboard/orders"), scans);

    tap("periodYesterday");
    waitUntilGone("reportsAutoCountedBanner");
}

TEST_F(ReportsJourney, CountsTheSalesStillQueuedOnThisDevice)
{
    navigation::skipOnboarding();
    openWindow();
    signInAs(sample::owner);
    waitForPage(Routes::pos);
    // The office is down while the sale is made, so the sale stays queued here. It is started
    // again before the reports open, so that they can load.
    office.stop();
    pos::addProduct(sample::hummus);
    cart_panel::pay();
    checkout::payCash(50);
    waitFor("unsyncedSales");
    office.start();

    navigation::goTo("reports");
    waitForReport("financial");
    // The right-to-left mark at the end keeps the closing bracket on its proper side in Arabic
    // text.
    EXPECT_EQ(textOf("reportsUnsyncedBanner"), said("reportUnsyncedOrders") + " (1)\u200F");
    const int loads = office.count(totalsRoute);
    await(sl.get<sync::SyncRepository>().syncPendingOrders());
    waitUntilGone("reportsUnsyncedBanner");
    // Syncing takes the banner away without another request for the totals.
    EXPECT_EQ(office.count(totalsRoute), loads);
}

TEST_F(ReportsJourney, BringsThePickedTabToTheMiddleOfThePhoneStrip)
{
    openReports(phoneWindow);
    auto* strip = qobject_cast<QScrollArea*>(&waitFor("reportTabs"));
    ASSERT_TRUE(strip);
    // Belongs to the strip found here, so it is not read after the window is resized below.
    const QScrollBar& sideways = *strip->horizontalScrollBar();
    ASSERT_GT(sideways.maximum(), 0) << "six tabs overflow a phone";
    // The first tab cannot come to the middle: the strip stays at its start.
    EXPECT_EQ(sideways.value(), sideways.minimum());

    for (const QString language : {"en", "ar"}) {
        setLanguage(language);
        tap("reportTabs/tab_3");
        waitForReport("products_sales");
        settle();
        // One pixel is allowed because halving the widths drops a remainder.
        EXPECT_LE(std::abs(offCentre(3)), 1) << language.toStdString();
        tap("reportTabs/tab_5");
        waitForReport("branches_sales");
        settle();
        // The last tab goes as far as the strip reaches, and is then wholly in sight.
        EXPECT_EQ(sideways.value(), sideways.maximum()) << language.toStdString();
        tap("reportTabs/tab_0");
        waitForReport("financial");
        settle();
        EXPECT_EQ(sideways.value(), sideways.minimum()) << language.toStdString();
    }

    // A strip built anew when the window narrows shows the report picked on the wider one.
    setLanguage("en");
    resize(desktopWindow);
    tap("reportTile_storage_quantities");
    waitForReport("storage_quantities");
    resize(phoneWindow);
    waitFor("reportTabs");
    settle();
    // The report was picked from a tile, so no tap on this strip could have scrolled it there.
    EXPECT_LE(std::abs(offCentre(4)), 1);
}

TEST_F(ReportsJourney, KeepsTheChoiceAcrossLayouts)
{
    openReports(phoneWindow);
    waitFor("reportTabs");
    tap("reportTabs/tab_2");
    waitForReport("total_sales");
    // Three widths give three ways to pick a report: tabs, chips and tiles. The report's own
    // widget keeps one name in all of them.
    resize({700, 900});
    waitFor("reportChip_total_sales");
    waitForReport("total_sales");
    resize(desktopWindow);
    waitFor("reportTile_total_sales");
    waitForReport("total_sales");
}

} // namespace
} // namespace vantrel::test
