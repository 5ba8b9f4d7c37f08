/*
 * Pictures the tables page with its floor plan, a filter, a second floor and a stale plan, then
 * the page when no floors could be loaded at all.
 */
#include "screenshots/walk.h"

#include "features/tables/domain/tables_repository.h"
#include "shared/navigation/navigator.h"

namespace vantrel::test {
namespace {

const QString listFloors = "GET /dashboard/floors";

// Waits in three steps, for the page, for the floors and for the drawing, as the page can be up
// while its floors are still on their way.
void openPlan()
{
    rootNavigatorKey->pushNamed(Routes::tables);
    waitForPage(Routes::tables);
    waitUntil([] { return !sl.get<tables::TablesRepository>().isLoading(); }, "the floors");
    settle();
}

} // namespace

TEST_P(Walk, TablesFloorPlan)
{
    office.addSampleTables();
    open();
    signInAs();
    openPlan();
    shot("tables-plan");

    tap("statOccupied");
    shot("tables-plan-occupied");
    // A second tap lifts the filter again, so the other floor is shown in full.
    tap("statOccupied");
    tap(QString{"floor_"} + sample::upperFloor);
    shot("tables-plan-upper-floor");
    tap(QString{"floor_"} + sample::groundFloor);

    office.failOnce(listFloors, Fault::error(500));
    tap("refresh");
    waitFor("tablesNotUpToDate");
    shot("tables-not-up-to-date");

    tap(QString{"table_"} + sample::seatedNoBillTable + "/tableSwitch");
    waitFor("appDialog");
    shot("tables-free-confirm");
}

TEST_P(Walk, TablesWithoutFloors)
{
    office.addSampleTables();
    // Failing from the start keeps floors from being loaded during sign-in, which would leave no
    // skeleton to picture.
    office.failAlways(listFloors, Fault::error(500));
    open();
    signInAs();
    office.failAlways(listFloors, Fault::hang());
    rootNavigatorKey->pushNamed(Routes::tables);
    waitFor("tablesSkeleton");
    shot("tables-loading");
    // Replaces the hang before the held request is dropped, so that another attempt would fail too
    // instead of hanging.
    office.failAlways(listFloors, Fault::error(500));
    office.dropHeld();
    waitFor("tablesFailed");
    shot("tables-failed");
}

} // namespace vantrel::test
