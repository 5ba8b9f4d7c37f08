#include "bench.h"

#include "features/reports/domain/report_sections.h"
#include "features/reports/presentation/page/reports_screen.h"
#include "support/shell_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QCoreApplication>

namespace vantrel::test {
namespace {

constexpr int rounds = 100;

Json salesRows(const char* prefix, int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + std::to_string(i);
        rows.push_back({{"_id", id},
                        {"nameAR", "صنف " + std::to_string(i)},
                        {"nameEN", "Item " + std::to_string(i)},
                        {"soldQuantity", 1 + i % 17},
                        {"totalSales", 12.5 * (i % 91)}});
    }
    return rows;
}

Json productsAnswer(int products, int categories)
{
    return {{"success", true},
            {"productsAnalytics", salesRows("product-", products)},
            {"categoriesAnalytics", salesRows("category-", categories)}};
}

/// The state holder's turn, then the layouts' and the paint that each of those asks for.
void drainPostedEvents()
{
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents();
}

/// From picking the cached products report on the open page until it is painted.
double showTime()
{
    TillWindow till;
    till.start();
    till.office.failAlways("GET /dashboard/reports/products-sales",
                           back_office::Fault::answer(200, productsAnswer(50, 50)));
    till.office.openDrawer(back_office::sample::owner);
    navigation::skipOnboarding();
    till.openWindow();
    till.signInAs(back_office::sample::owner);
    navigation::goTo("reports");
    waitFor("report_financial");
    tap("reportTile_products_sales");
    waitFor("report_products_sales");

    std::vector<double> times;
    reports::ReportsBloc* bloc = nullptr;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<reports::ReportsScreen*>(widget))
            bloc = &page->bloc();
    }
    for (int round = 0; round < rounds; ++round) {
        bloc->add(reports::ReportSelected{"financial"});
        settle();
        times.push_back(bench::millisecondsOf([&] {
            bloc->add(reports::ReportSelected{"products_sales"});
            drainPostedEvents();
        }));
    }
    till.closeWindow();
    till.stop();
    return bench::percentile(times, 0.5);
}

} // namespace

VANTREL_BENCH(reports)
{
    const Json answer = productsAnswer(2'000, 200);
    bench::report("report_parse_ms", bench::meanMilliseconds([&] {
                      const auto bulk = reports::ReportsBulkModel::single("productsSalesData", answer);
                      if (bulk.productsSales->productsAnalytics.size() != 2'000)
                          std::abort();
                  }),
                  "ms", 5);
    bench::report("report_show_ms", showTime(), "ms", 8);
}

} // namespace vantrel::test
