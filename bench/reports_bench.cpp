/*
 * Times two steps of showing a sales report: parsing a large answer into its model, and switching
 * the open page to a report that was shown before. Parsing needs no window, while the switch
 * drives a signed-in till through real mouse clicks. Both use the same generated rows in different
 * amounts.
 */
#include "bench.h"

#include "features/reports/domain/report_sections.h"
#include "support/shell_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QApplication>
#include <QTest>

namespace vantrel::test {
namespace {

constexpr int rounds = 300;

// Values repeat in cycles, so runs are comparable: row 20 has a quantity of 1 + 20 % 17 = 4 and
// sales of 12.5 * 20 = 250.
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

void click(const QWidget& widget)
{
    // The click goes to the window at the widget's centre, so it takes the same route to the
    // widget as a user's.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window(), widget.rect().center()));
}

/// From a tap on the cached products report's tile on the open page until the report is painted.
std::vector<double> showTimes()
{
    TillWindow till;
    till.start();
    // Set before the page is opened, so that the first request already gets this fixed answer of
    // 50 products and 50 categories.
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

    // Both references are held through all rounds, so the tiles must outlive the switching between
    // reports.
    QWidget& financial = waitFor("reportTile_financial");
    QWidget& products = waitFor("reportTile_products_sales");
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        click(financial);
        waitFor("report_financial");
        // Lets the financial report finish its work first, which would otherwise count towards the
        // switch.
        settle();
        times.push_back(bench::millisecondsOf([&] {
            click(products);
            bench::drainPostedEvents();
        }));
        // Checked after the clock has stopped. A miss is only printed, and its time stays among
        // the samples.
        if (!find("report_products_sales"))
            std::fprintf(stderr, "A tap on the products report's tile did not show it.\n");
    }
    till.closeWindow();
    till.stop();
    return times;
}

} // namespace

VANTREL_BENCH(reports)
{
    // Built once, outside the repeated work, so that only the parsing is timed.
    const Json answer = productsAnswer(2'000, 200);
    bench::report("report_parse_ms", bench::meanMilliseconds([&] {
                      const auto bulk = reports::ReportsBulkModel::single("productsSalesData", answer);
                      // A wrong count aborts the process, which the parent reports as a failed
                      // group.
                      if (bulk.productsSales->productsAnalytics.size() != 2'000)
                          std::abort();
                  }),
                  "ms", 5);
    bench::report("report_show_ms", bench::percentile(showTimes(), 0.99), "ms", 4);
}

} // namespace vantrel::test
