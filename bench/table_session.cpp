/*
 * Measures a tap on a dish in a table's menu, on a till with a menu of 5'000, from the click until
 * the events it posted are drained. The session is opened and settled first, so that building the
 * screen is not counted.
 */
#include "bench.h"

#include "features/dine_in/presentation/session/table_session_screen.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace vantrel::test {
namespace {

constexpr int rounds = 300;

/// A dish tapped in the table's menu until the round's panel has painted it. Six dishes in turn, which merge into
/// six lines.
std::vector<double> roundTaps()
{
    const auto& grid = dynamic_cast<const QAbstractItemView&>(waitFor("sessionProducts"));
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        // Since 2 and 3 share no factor, six rounds reach six cells: (0,0), (1,1), (0,2), (1,0),
        // (0,1), (1,2).
        const QRect cell = grid.visualRect(grid.model()->index(round % 2, round % 3));
        // Finishes what the previous tap left behind before the clock starts.
        settle();
        times.push_back(bench::millisecondsOf([&] {
            QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                              grid.viewport()->mapTo(&window(), cell.center()));
            bench::drainPostedEvents();
        }));
    }
    return times;
}

} // namespace

VANTREL_BENCH(table_session)
{
    TillWindow till{BackOffice::Options{.menuSize = 5'000}};
    till.start();
    till.office.addSampleTables();
    till.office.openDrawer();
    till.openWindow();
    till.signInAs();
    waitFor("productGrid");
    // The result is dropped; the wait for the products shows that the session is open.
    static_cast<void>(dine_in::openTableSession(
        &window(), {.floorId = sample::groundFloor, .tableId = sample::phoneRoundTable, .tableNumber = "6"}));
    waitFor("sessionProducts");
    settle();
    bench::report("round_tap_ms", bench::percentile(roundTaps(), 0.99), "ms", 4);
}

} // namespace vantrel::test
