#include "bench.h"

#include "features/dine_in/presentation/pay/pay_table_dialog.h"
#include "features/tables/domain/tables_repository.h"
#include "support/printing.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QTest>

namespace vantrel::test {
namespace {

constexpr int rounds = 30;

Task<checkout::NearpayChargeResult> noTerminal(double, QString)
{
    co_return checkout::NearpayChargeResult{.kind = checkout::NearpayChargeResult::Kind::failed};
}

/// From the tap on the pay button until the dialog has gone, for a bill of two rounds each time.
std::vector<double> payTaps(TillWindow& till)
{
    auto& tables = sl.get<tables::TablesRepository>();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        for (const char* dish : {sample::grillPlatter, sample::hummus})
            till.office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sample::tableRound(dish));
        await(tables.fetchFloors(sample::mainBranch));
        await(tables.openTableSession(sample::groundFloor, sample::firstTable));
        spawn(dine_in::showPayTableDialog(&window(), tables.currentSession().value(), noTerminal));
        QWidget& pay = waitFor("payTableButton");
        settle();
        times.push_back(bench::millisecondsOf([&] {
            QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, pay.mapTo(&window(), pay.rect().center()));
            waitUntilGone("payTableDialog");
        }));
        settle();
    }
    return times;
}

} // namespace

VANTREL_BENCH(tablePay)
{
    TillWindow till;
    till.start();
    till.office.openDrawer();
    till.openWindow();
    till.signInAs();
    // The receipt waits on a printer that takes nothing; the dialog must not.
    SavedPrinter receipts{printer::PrinterRole::cashier};
    receipts.setMode(VirtualPrinter::Mode::stall);
    bench::report("table_pay_close_ms", bench::percentile(payTaps(till), 0.99), "ms", 250);
}

} // namespace vantrel::test
