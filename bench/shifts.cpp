/*
 * Times two things on a till with a long shift history: opening the shifts page until it is
 * painted, and entering an expense in the open shift. The rows go straight into the database,
 * after sign-in because the open shift needs the user's id, and before the page is first opened.
 * The second part keeps one page open throughout and also checks that its history widget survives
 * the entries.
 */
#include "bench.h"

#include "core/database/database_helper.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/shift/presentation/shift_bloc.h"
#include "shared/navigation/navigator.h"
#include "shared/navigation/routes.h"
#include "support/till_window.h"
#include "support/ui.h"

namespace vantrel::test {
namespace {

constexpr int storedShifts = 200;
constexpr int pageRounds = 20;
constexpr int entryRounds = 300;

/// A day's worth of closed shifts of all kinds, and the signed-in user's own open one on top.
void storeShifts(const QString& userId)
{
    QStringList rows;
    // Numbers 1 to 199 are closed shifts; 200 is left for the open one.
    for (int i = 1; i < storedShifts; ++i) {
        // Cycles the variance through 0, 1 and -1: i = 1 declares 100, i = 2 declares 101 and i =
        // 3 declares 99, against an expected 100.
        const QString declared = QString::number(100 + (i % 3) - 1);
        rows.append(QString{"('s%1', %1, 'u%2', 'Cashier %2', 'Olaya', %3, %4, 100, %5, 100, %5 - 100, 'closed', "
                            "'[DENOMINATION]{\"total\":%5,\"breakdown\":{\"100.0\":1}}')"}
                        .arg(i)
                        .arg(i % 7)
                        .arg(1'700'000'000 + i * 3600)
                        .arg(1'700'000'000 + i * 3600 + 1800)
                        .arg(declared));
    }
    // Opened later than the last closed shift, which opens at 1'700'716'400.
    rows.append(QString{"('open', %1, '%2', 'Me', 'Olaya', 1800000000, NULL, 100, NULL, NULL, NULL, 'open', NULL)"}
                    .arg(storedShifts)
                    .arg(userId));
    await(sl.get<DatabaseHelper>().execute(
        "INSERT INTO shifts (id, shift_number, user_id, user_name, branch_name, opened_at, closed_at, opening_cash, "
        "declared_closing_cash, expected_cash, variance, status, closing_notes) VALUES " +
        rows.join(", ")));
}

/// The page until its history is painted.
double openPage()
{
    return bench::millisecondsOf([] {
        rootNavigatorKey->pushNamed(Routes::shifts);
        waitUntil([] { return find("shiftHistory") && find("activeShiftCard"); }, "the shifts");
        window().repaint();
    });
}

} // namespace

VANTREL_BENCH(shifts)
{
    TillWindow till;
    till.start();
    till.office.openDrawer();
    till.openWindow();
    till.signInAs();
    waitForPage(Routes::pos);
    storeShifts(sl.get<auth::AuthBloc>().state().user->id);

    std::vector<double> pages;
    for (int round = 0; round < pageRounds; ++round) {
        pages.push_back(openPage());
        // Leaving the page and settling stay outside the measured time, so that no work is carried
        // into the next round.
        rootNavigatorKey->pop();
        settle();
    }
    bench::report("shifts_open_ms", bench::percentile(pages, 0.5), "ms", 150);

    rootNavigatorKey->pushNamed(Routes::shifts);
    waitFor("shiftHistory");
    settle();
    QWidget* const firstTile = find("shiftHistory");
    auto& shifts = sl.get<shift::ShiftBloc>();
    std::vector<double> entries;
    for (int round = 1; round <= entryRounds; ++round) {
        // The running total after this round, 7.5 after the third. Multiples of 2.5 are exact in a
        // double, so the wait below can compare with ==.
        const double total = round * 2.5;
        entries.push_back(bench::millisecondsOf([&] {
            shifts.add(shift::ShiftExpenseAdded{.amount = 2.5});
            waitUntil([&] { return shifts.state().activeShift->totalExpenses == total; }, "the expense");
            // What the entry changed is painted, as after a cashier's entry; not the whole window again.
            bench::drainPostedEvents();
        }));
        settle();
    }
    if (find("shiftHistory") != firstTile)
        throw std::logic_error("the history was built again");
    bench::report("shift_entry_ms", bench::percentile(entries, 0.99), "ms", 4);
}

} // namespace vantrel::test
