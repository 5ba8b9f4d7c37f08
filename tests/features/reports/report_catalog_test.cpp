/*
 * Checks the way from a chosen report and period to the server query, and from the server's answer
 * back to typed rows and sums. ReportCatalog supplies the path and data key, ReportRange holds
 * days, branches and shifts, and reportQuery() writes the parameters that a given report takes.
 * The section models then read loosely typed JSON, and FinancialSummary derives payment shares
 * from the totals. Period tests depend on a fake clock, and one also changes the process-wide time
 * zone.
 */
#include "features/reports/domain/report_catalog.h"
#include "features/reports/domain/report_sections.h"
#include "support/fake_clock.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>

namespace vantrel::reports {
namespace {

using test::FakeClock;

// Repeats the key for each value and adds no escaping, so escapes seen in the expected text come
// from reportQuery() itself. A parameter without values leaves no trace.
QString written(const QueryParams& query)
{
    QStringList pairs;
    for (const QueryParam& param : query) {
        for (const QString& value : param.values)
            pairs.append(param.key + '=' + value);
    }
    return pairs.join('&');
}

/// The local zone for as long as the result lives.
auto inZone(const char* zone)
{
    // A null result means TZ was not set, which differs from set but empty, and decides below
    // whether to unset or restore it.
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    // The C library keeps the zone it has already read, so tzset() must follow each change of TZ.
    // The caller has to hold the returned guard in a named variable, or the old zone is back by
    // the end of that statement.
    tzset();
    return qScopeGuard([before] {
        before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before);
        tzset();
    });
}

QString days(const ReportRange& range)
{
    return range.from.toString("yyyy-MM-dd HH:mm:ss.zzz") + " … " + range.to.toString("yyyy-MM-dd HH:mm:ss.zzz");
}

TEST(ReportCatalog, FallsBackToTheFinancialReport)
{
    EXPECT_EQ(ReportCatalog::all().size(), 6);
    EXPECT_EQ(ReportCatalog::byId("costs").path, "/dashboard/reports/costs");
    EXPECT_EQ(ReportCatalog::byId("storage_quantities").dataKey, "storageQuantitiesData");
    // Ids are matched by exact case, so "Costs" is as unknown as an empty id.
    for (const QString id : {"", "advanced", "Costs"})
        EXPECT_EQ(ReportCatalog::byId(id).id, "financial");
}

TEST(ReportRange, CountsPeriodsInCalendarDays)
{
    // One second past midnight, so code that counted 24-hour steps or used the current time as a
    // bound would show up. The last seven days include today: 7 to 13 December.
    FakeClock clock{QDateTime{QDate{2026, 12, 13}, QTime{0, 0, 1}}};
    const std::pair<ReportPeriod, QString> cases[]{
        {ReportPeriod::today, "2026-12-13 00:00:00.000 … 2026-12-13 23:59:59.999"},
        {ReportPeriod::yesterday, "2026-12-12 00:00:00.000 … 2026-12-12 23:59:59.999"},
        {ReportPeriod::last7, "2026-12-07 00:00:00.000 … 2026-12-13 23:59:59.999"},
        {ReportPeriod::thisMonth, "2026-12-01 00:00:00.000 … 2026-12-13 23:59:59.999"},
        {ReportPeriod::custom, "2026-12-13 00:00:00.000 … 2026-12-13 23:59:59.999"},
    };
    for (const auto& [period, expected] : cases)
        EXPECT_EQ(days(ReportRange::forPeriod(period)), expected);

    const ReportRange scoped = ReportRange::forPeriod(ReportPeriod::today, {"a"}, {1});
    // Changing the period keeps branches and shifts, whereas clearing the branches below also
    // drops the shifts.
    EXPECT_EQ(scoped.withPeriod(ReportPeriod::yesterday).branchIds, QStringList{"a"});
    EXPECT_EQ(scoped.withPeriod(ReportPeriod::yesterday).shiftIndices, QList<int>{1});
    EXPECT_TRUE(scoped.withBranches({}).shiftIndices.isEmpty());

    clock.setNow(QDateTime{QDate{2026, 12, 1}, QTime{9, 0}});
    EXPECT_EQ(ReportRange::forPeriod(ReportPeriod::thisMonth), ReportRange::forPeriod(ReportPeriod::today));
}

TEST(ReportRange, StepsBackOverAShortDay)
{
    // Cairo skips from midnight to 01:00 on 24 April 2026, so that day is 23 hours long.
    const auto zone = inZone("Africa/Cairo");
    // At 00:30 on the 25th, going back 24 hours lands at 23:30 on the 23rd because of the missing
    // hour. Stepping by calendar days gives the 24th.
    const FakeClock clock{QDateTime{QDate{2026, 4, 25}, QTime{0, 30}}};
    EXPECT_EQ(ReportRange::forPeriod(ReportPeriod::yesterday).from.date(), QDate(2026, 4, 24));
    EXPECT_EQ(ReportRange::forPeriod(ReportPeriod::last7).from.date(), QDate(2026, 4, 19));
    // That morning has no midnight; the day starts at its first instant.
    EXPECT_EQ(ReportRange::forPeriod(ReportPeriod::yesterday).from.time(), QTime(1, 0));
}

TEST(ReportRange, TellsWhetherItReachesToday)
{
    const FakeClock clock{QDateTime{QDate{2026, 12, 13}, QTime{15, 0}}};
    const QDate today{2026, 12, 13};
    // Both ends count: a range that ends today or starts today includes it, one that ends
    // yesterday or starts tomorrow does not.
    EXPECT_FALSE(ReportRange::forDays(today.addDays(-3), today.addDays(-1)).includesToday());
    EXPECT_TRUE(ReportRange::forDays(today.addDays(-3), today).includesToday());
    EXPECT_TRUE(ReportRange::forDays(today, today.addDays(2)).includesToday());
    EXPECT_FALSE(ReportRange::forDays(today.addDays(1), today.addDays(2)).includesToday());
}

TEST(ReportRange, WritesEachReportsQuery)
{
    const FakeClock clock{QDateTime{QDate{2026, 12, 13}, QTime{15, 0}}};
    const ReportRange today = ReportRange::forPeriod(ReportPeriod::today);
    const ReportRange oneShift = today.withBranches({"branch-olaya"}).withShifts({1});
    const ReportRange twoBranches = today.withBranches({"a", "b"}).withShifts({1});
    // Shifts are sent only by the financial report and only for a single branch: with a and b
    // chosen, the shift disappears. Total sales leaves shifts out, costs also leaves out the
    // dates, and storage quantities shows no parameter here.
    const std::tuple<QString, ReportRange, QString> cases[]{
        {"financial", today, "startTime=13/12/2026&endTime=13/12/2026"},
        {"financial", oneShift, "startTime=13/12/2026&endTime=13/12/2026&branches[]=branch-olaya&shifts[]=1"},
        {"financial", twoBranches, "startTime=13/12/2026&endTime=13/12/2026&branches[]=a&branches[]=b"},
        {"financial", today.withBranches({"branch-olaya"}),
         "startTime=13/12/2026&endTime=13/12/2026&branches[]=branch-olaya"},
        {"total_sales", oneShift, "startTime=13/12/2026&endTime=13/12/2026&branches[]=branch-olaya"},
        {"costs", oneShift, "branches[]=branch-olaya"},
        {"storage_quantities", today, ""},
        // An id from the server is one value, whatever it holds.
        {"branches_sales", today.withBranches({"a&shifts[]=0"}),
         "startTime=13/12/2026&endTime=13/12/2026&branches[]=a%26shifts%5B%5D%3D0"},
    };
    for (const auto& [id, range, expected] : cases)
        EXPECT_EQ(written(reportQuery(ReportCatalog::byId(id), range)), expected) << id.toStdString();

    EXPECT_EQ(exportFileName(ReportCatalog::byId("costs"), ReportRange::forDays({2026, 12, 1}, {2026, 12, 31}), "pdf"),
              "costs_20261201_20261231.pdf");
}

TEST(ReportSections, ReadWhatTheyCanAndSkipTheRest)
{
    const Json answer = Json::parse(R"({
        "onlineTotal": "1,250.50", "cashTotal": -20, "gross": "n/a", "netProfit": null,
        "cashierDeliveryApps": [
            {"app": "keeta", "orders": 12.9, "total": "40.5", "taxes": 0},
            {"app": "app_7", "name": "   ", "orders": "12"},
            {"app": "app_0"}, {"app": "app_1000"}, {"app": 7}, "keeta",
            {"app": "app_1", "name": " Our app ", "subtotal": 10, "taxes": "x", "total": 11.5}
        ]})");
    // single() takes one bare section and its key, whereas fromJson() expects an object that holds
    // sections by key.
    const ReportsBulkModel bulk = ReportsBulkModel::single("totalsData", answer);
    ASSERT_TRUE(bulk.totals);
    EXPECT_TRUE(bulk.has("totalsData"));
    EXPECT_FALSE(bulk.has("costsData"));
    EXPECT_FALSE(bulk.costs);
    const ReportTotalsModel& totals = *bulk.totals;
    // Amounts may be strings with thousands separators. The unreadable gross below becomes 0
    // rather than failing the whole answer.
    EXPECT_EQ(totals.onlineTotal, 1250.5);
    EXPECT_EQ(totals.cashTotal, -20);
    EXPECT_EQ(totals.gross, 0);
    EXPECT_FALSE(totals.cashierDeliveryAppsTotal);
    // Seven entries, three kept: app_0, app_1000, the numeric app and the bare string are dropped.
    ASSERT_EQ(totals.cashierDeliveryApps.size(), 3);
    // Orders are cut, not rounded: 12.9 gives 12. Taxes sent as 0 stay 0.0, while the missing
    // subtotal stays empty, so "none" and "not told" remain distinct.
    EXPECT_EQ(totals.cashierDeliveryApps[0], (DeliveryAppSales{"keeta", {}, 12, {}, 0.0, 40.5}));
    // An order count in a string reads as 0 although amounts accept strings, and a name of blanks
    // counts as no name.
    EXPECT_EQ(totals.cashierDeliveryApps[1], (DeliveryAppSales{"app_7", {}, 0, {}, {}, 0}));
    EXPECT_EQ(totals.cashierDeliveryApps[2], (DeliveryAppSales{"app_1", " Our app ", 0, 10.0, {}, 11.5}));

    const FinancialSummary summary = FinancialSummary::from(totals);
    // The negative cash counts as nothing, so online takes all 100. The apps' own rows add no
    // share, because the answer has no cashierDeliveryAppsTotal.
    EXPECT_EQ(summary.paymentShares(), (PaymentShares{100, 0, 0}));
    EXPECT_TRUE(summary.isEmpty());

    ReportTotalsModel withApps;
    withApps.cashierDeliveryAppsTotal = 0;
    // With every payment at zero there is no whole to divide, so no shares are given.
    EXPECT_FALSE(FinancialSummary::from(withApps).paymentShares());
    // A key that is present but unreadable gives 0.0, whereas a missing key leaves the value
    // empty.
    EXPECT_EQ(ReportTotalsModel::fromJson(Json::parse(R"({"cashierDeliveryAppsTotal": "?"})")).cashierDeliveryAppsTotal,
              0.0);
    withApps = {.cashTotal = 30, .taxesAmount = 4, .netProfit = 2, .cashierDeliveryAppsTotal = 10};
    // 30 in cash and 10 from apps make 40, hence 75 and 25 percent.
    EXPECT_EQ(FinancialSummary::from(withApps).paymentShares(), (PaymentShares{0, 75, 25}));
    // Having payments, taxes or net profit does not make a summary non-empty.
    EXPECT_TRUE(FinancialSummary::from(withApps).isEmpty());
    // Each value is rounded before adding: 100 + 100 hundredths give 2.0, while rounding the plain
    // sum 2.008 would give 2.01.
    EXPECT_EQ(sumInHundredths({1.004, 1.004}), 2.0);
    // Halves must round alike on both sides of zero, so that 1 and -1 hundredths cancel out.
    EXPECT_EQ(sumInHundredths({0.005, -0.005}), 0.0);
    // Too large to count in hundredths: added as they are, never wrapped round.
    EXPECT_EQ(sumInHundredths({1e308, 1}), 1e308);
    // Each value alone fits a 64-bit count as 9e18 hundredths, but their sum of 1.8e19 does not,
    // so the limit must hold for the running sum too.
    EXPECT_EQ(sumInHundredths({9e16, 9e16}), 1.8e17);
}

TEST(ReportSections, ReadTheListsOfEachReport)
{
    const Json answer = Json::parse(R"({
        "storageQuantitiesData": [
            {"_id": "m1", "nameAR": "دجاج", "nameEN": "Chicken", "unitData": {"labelAR": "كغ", "labelEN": null, "name": "kg"},
             "branchesQuantity": [{"nameAR": "العليا", "quantity": 2.5}, {"quantity": "4"}, 3]},
            {"_id": "m2", "unitData": "kg"},
            "not a row"
        ],
        "productsSalesData": {"productsAnalytics": [{"_id": 5, "soldQuantity": "3.7", "totalSales": 9}],
                              "categoriesAnalytics": {"oops": 1}},
        "costsData": "nothing",
        "branchesSalesData": {"data": [{"_id": "b", "sales": 10.5, "count": 4.2}]}
    })");
    const ReportsBulkModel bulk = ReportsBulkModel::fromJson(answer);
    // Keys come in the model's own order, not the answer's, which has storage first. The costs
    // section is a string and so does not count as present.
    EXPECT_EQ(bulk.presentKeys, (QStringList{"productsSalesData", "storageQuantitiesData", "branchesSalesData"}));
    EXPECT_FALSE(bulk.costs);

    ASSERT_EQ(bulk.storageQuantities->data.size(), 2);
    const StorageItemRow& chicken = bulk.storageQuantities->data[0];
    EXPECT_EQ(chicken.unitLabelAR, "كغ");
    // The English label is null, so the unit's plain name takes its place.
    EXPECT_EQ(chicken.unitLabelEN, "kg");
    // 2.5 and the string "4" are added, and the bare 3 is skipped because it is not an object.
    EXPECT_EQ(chicken.totalQuantity(), 6.5);
    // A row whose unitData is not an object is still kept, with an empty label and no stock.
    EXPECT_EQ(bulk.storageQuantities->data[1].unitLabelEN, "");
    EXPECT_EQ(bulk.storageQuantities->data[1].totalQuantity(), 0);

    // The numeric id becomes text, and the sold quantity "3.7" is cut to 3; unlike an app's order
    // count, it may come as a string.
    EXPECT_EQ(bulk.productsSales->productsAnalytics, (QList<SalesRow>{{"5", "", "", 3, 9}}));
    // An object where a list belongs gives an empty list and leaves the products beside it intact.
    EXPECT_TRUE(bulk.productsSales->categoriesAnalytics.isEmpty());
    EXPECT_EQ(bulk.branchesSales->data, (QList<BranchSalesRow>{{"b", "", "", 10.5, 4}}));
}

} // namespace
} // namespace vantrel::reports
