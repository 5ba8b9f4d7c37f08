/*
 * Pictures the reports page: loading, the single reports, the pickers, an error, an empty answer
 * and several widths. The office's answers are steered through the totals route, and the test
 * returns to the financial report between steps because the later waits look for it.
 */
#include "screenshots/walk.h"

#include "features/reports/domain/report_catalog.h"
#include "support/shell_driver.h"

namespace vantrel::test {
namespace {

const QString totalsRoute = "GET /dashboard/reports/totals";

} // namespace

TEST_P(Walk, Reports)
{
    // The day is fixed before the sample data is made, so that today and this month cover the same
    // sales on every run.
    clock.setNow({QDate{2026, 12, 13}, QTime{15, 0}});
    office.addSampleDay();
    office.addSampleWeeks();
    office.openDrawer(sample::owner);
    navigation::skipOnboarding();
    open();
    signInAs(sample::owner);

    office.failOnce(totalsRoute, Fault::hang());
    navigation::goTo("reports");
    waitFor("reportSkeleton");
    shot("reports-loading");
    office.release();
    waitFor("report_financial");
    shot("reports-financial-today");

    tap("reportsAutoCountedHeader");
    shot("reports-unmarked-banner");
    // The second tap folds the banner back, so it does not appear in the pictures that follow.
    tap("reportsAutoCountedHeader");

    tap("periodThisMonth");
    waitFor("report_financial");
    shot("reports-financial");

    // Opens a report by its id. The phone's tabs are numbered by place in the catalog, so the id
    // is looked up there first; chips and tiles carry the id itself. An unknown id taps nothing,
    // and the wait at the end then fails.
    const auto pick = [this](const QString& id) {
        const QList<reports::ReportDef>& all = reports::ReportCatalog::all();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].id != id)
                continue;
            tap(onPhone()                     ? "reportTabs/tab_" + QString::number(i)
                : GetParam().form == "tablet" ? "reportChip_" + id
                                              : "reportTile_" + id);
        }
        waitFor("report_" + id);
    };
    for (const char* id : {"costs", "total_sales", "products_sales", "storage_quantities", "branches_sales"}) {
        pick(id);
        // Underscores become hyphens in the picture's name: total_sales is saved as
        // reports-total-sales.
        shot(QString{"reports-"} + QString{id}.replace('_', '-'));
    }
    pick("financial");

    tap("periodCustom");
    shot("reports-range-picker");
    press(Qt::Key_Escape);
    tap("reportBranchPicker");
    shot("reports-branch-menu");
    tap("scopeOption_1");
    waitFor("report_financial");
    tap("reportShiftPicker");
    shot("reports-shift-menu");
    press(Qt::Key_Escape);

    tap("reportCountingInfo");
    shot("reports-counting-dialog");
    press(Qt::Key_Escape);

    office.failOnce(totalsRoute, Fault::error(403, "Forbidden"));
    tap("reportsRefresh");
    waitFor("reportError");
    shot("reports-error");

    // A successful answer without any figures: the report must still open, only empty.
    office.failOnce(totalsRoute, Fault::answer(200, {{"success", true}}));
    tap("tryAgain");
    waitFor("report_financial");
    shot("reports-empty");

    if (GetParam().form == "desktop") {
        // The made-up answer was good for one request, so refreshing brings the real figures back
        // for the width pictures.
        tap("reportsRefresh");
        waitFor("report_financial");
        // 599 and 600 are one pixel apart, so the pair shows whether the layout changes at 600.
        for (const int width : {599, 600, 840}) {
            resize({width, 800});
            waitFor("report_financial");
            shot("reports-financial-" + QString::number(width));
        }
    }
}

} // namespace vantrel::test
