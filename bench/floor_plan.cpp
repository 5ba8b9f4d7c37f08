/*
 * Times how long the tables screen takes to show another floor or apply a filter. The back office
 * is seeded before the window opens, so that sign-in and the pushed route load the bench's floors.
 * Switches go straight to the bloc while filter taps click the real button, and both kinds land in
 * one list, from which a single percentile is reported.
 */
#include "bench.h"

#include "features/tables/domain/tables_repository.h"
#include "features/tables/presentation/tables_bloc.h"
#include "shared/navigation/navigator.h"
#include "shared/navigation/routes.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace vantrel::test {
namespace {

constexpr int floorsShown = 3;
constexpr int tablesPerFloor = 40;
constexpr int switches = 240;

/// Three floors of forty tables, about a third of them taken.
void seatFloors(BackOffice& office)
{
    auto& floors = office.state().floors;
    // The branch's own floors go first, since the bench later waits for exactly `floorsShown` of
    // them.
    std::erase_if(floors, [](const back_office::Floor& floor) { return floor.branchId == sample::mainBranch; });
    for (int f = 1; f <= floorsShown; ++f) {
        back_office::Floor floor{.id = "bench-floor-" + std::to_string(f), .branchId = sample::mainBranch, .number = f};
        for (int t = 1; t <= tablesPerFloor; ++t) {
            floor.tables.push_back({.id = floor.id + "-table-" + std::to_string(t),
                                    .number = t,
                                    .chairs = 2 + t % 4,
                                    .occupied = (t + f) % 3 == 0,
                                    .occupiedAt = office.now().toSecsSinceEpoch() - t * 240});
        }
        floors.push_back(std::move(floor));
    }
}

} // namespace

VANTREL_BENCH(floorPlan)
{
    TillWindow till;
    till.start();
    seatFloors(till.office);
    till.openWindow();
    till.signInAs(sample::cashier);
    rootNavigatorKey->pushNamed(Routes::tables);
    waitForPage(Routes::tables);
    auto& tables = sl.get<tables::TablesRepository>();
    waitUntil([&] { return !tables.isLoading() && tables.floors().size() == floorsShown; }, "the floors");
    settle();
    // Half a second with the plan on screen before the first tap, in which it paints the other floors' cards ahead.
    bench::leaveAlone(std::chrono::milliseconds{500});
    bench::drainPostedEvents();

    std::vector<double> times;
    for (int round = 0; round < switches; ++round) {
        // Floor switches, and every fourth round a filter's tap and back.
        if (round % 4 == 3) {
            // Two clicks a round give 120 filter samples beside the 180 floor switches.
            auto& pill = static_cast<QAbstractButton&>(waitFor("statOccupied"));
            for (int tapped = 0; tapped < 2; ++tapped) {
                times.push_back(bench::millisecondsOf([&] {
                    pill.click();
                    bench::drainPostedEvents();
                }));
            }
            continue;
        }
        // Rounds 0, 1, 2, 4, 5 pick indexes 1, 2, 0, 2, 0: even across a filter round, no floor is
        // selected twice running.
        const QString floorId = tables.floors().at((round + 1) % floorsShown).id;
        times.push_back(bench::millisecondsOf([&] {
            sl.get<tables::TablesBloc>().add(tables::TablesFloorSelected{floorId});
            bench::drainPostedEvents();
        }));
    }
    bench::report("tables_switch_ms", bench::percentile(times, 0.99), "ms", 4);
    till.closeWindow();
    till.stop();
}

} // namespace vantrel::test
