/*
 * Times scrolling through a drawer ledger of at least 2,000 rows, all loaded before the first
 * step. A sample covers moving the bar and draining the posted events; settling comes between
 * samples, so leftover work is not charged to the next step.
 */
#include "bench.h"

#include "shared/navigation/navigator.h"
#include "shared/navigation/routes.h"
#include "support/drawer_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace vantrel::test {
namespace {

constexpr int entries = 2'000;
constexpr int steps = 300;

} // namespace

VANTREL_BENCH(ledger)
{
    TillWindow till;
    till.start();
    const std::string drawerId = till.office.openDrawer(sample::cashier);
    drawer::fillLedger(till.office, drawerId, entries);
    till.openWindow();
    till.signInAs();
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    QAbstractItemView& rows = drawer::ledgerRows();
    while (rows.model()->rowCount() < entries)
        drawer::loadMore();

    // Down by a wheel's step and back up at the end, each step until it is painted.
    QScrollBar& bar = *rows.verticalScrollBar();
    bar.setValue(0);
    settle();
    std::vector<double> times;
    for (int step = 0; step < steps; ++step) {
        // With a maximum of 1,000, a bar at 960 would reach 1,020, so it jumps to 0 instead, and
        // that jump is timed too.
        const int next = bar.value() + 60 > bar.maximum() ? 0 : bar.value() + 60;
        times.push_back(bench::millisecondsOf([&] {
            bar.setValue(next);
            bench::drainPostedEvents();
        }));
        settle();
    }
    bench::report("ledger_scroll_ms", bench::percentile(times, 0.99), "ms", 4);
}

} // namespace vantrel::test
