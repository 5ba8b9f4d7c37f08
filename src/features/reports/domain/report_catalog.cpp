/*
 * Holds the fixed list of reports and turns a choice of days, branches and shifts into the query a
 * report is requested with. Presets go through forPeriod to forDays, which widens calendar days to
 * their first and last moment. The with... methods give changed copies, so a range held elsewhere
 * never moves. reportQuery builds the full query first and then removes what the report does not
 * take.
 */
#include "features/reports/domain/report_catalog.h"

#include "core/config/api_constants.h"
#include "runtime/clock.h"

namespace vantrel::reports {
namespace {

constexpr auto startKey = "startTime";
constexpr auto endKey = "endTime";
constexpr auto branchesKey = "branches[]";
constexpr auto shiftsKey = "shifts[]";

QDateTime endOfDay(QDate day)
{
    return day.endOfDay();
}

QString apiDate(const QDateTime& time)
{
    // 5 March 2026 becomes "05/03/2026"; the time of day is not sent.
    return time.date().toString("dd/MM/") + QString::number(time.date().year());
}

} // namespace

const QList<ReportDef>& ReportCatalog::all()
{
    // The two flags that end an entry are usesDates and usesShifts. The financial report must stay
    // first, because financial() returns the front element and byId() falls back on it. The list
    // is static, so references into it stay valid after the call.
    static const QList<ReportDef> reports{
        {"financial", "reportFinancial", "/dashboard/reports/totals", "totalsData", true, true},
        {"costs", "reportCosts", "/dashboard/reports/costs", "costsData", false, false},
        {"total_sales", "reportTotalSales", "/dashboard/reports/total-sales", "totalSalesData", true, false},
        {"products_sales", "reportProductsSales", "/dashboard/reports/products-sales", "productsSalesData", true,
         false},
        {"storage_quantities", "reportStorageQuantities", "/dashboard/reports/storage-quantities",
         "storageQuantitiesData", false, false},
        {"branches_sales", "reportBranchesSales", "/dashboard/reports/branches-sales", "branchesSalesData", true,
         false},
    };
    return reports;
}

const ReportDef& ReportCatalog::byId(const QString& id)
{
    for (const ReportDef& report : all()) {
        if (report.id == id)
            return report;
    }
    return financial();
}

const ReportDef& ReportCatalog::financial()
{
    return all().front();
}

ReportRange ReportRange::forPeriod(ReportPeriod period, QStringList branchIds, QList<int> shiftIndices)
{
    // Calendar days, not multiples of 86,400 seconds: a day after a clock change is 23 or 25 hours long.
    const QDate today = now().date();
    QDate first = today;
    QDate last = today;
    switch (period) {
    case ReportPeriod::yesterday: first = last = today.addDays(-1); break;
    // Today is one of the seven days, hence 6: on 10 March the range runs from 4 to 10 March.
    case ReportPeriod::last7: first = today.addDays(-6); break;
    case ReportPeriod::thisMonth: first = QDate{today.year(), today.month(), 1}; break;
    case ReportPeriod::today:
    case ReportPeriod::custom: break;
    }
    return forDays(first, last, std::move(branchIds), std::move(shiftIndices));
}

ReportRange ReportRange::forDays(QDate first, QDate last, QStringList branchIds, QList<int> shiftIndices)
{
    return {first.startOfDay(), endOfDay(last), std::move(branchIds), std::move(shiftIndices)};
}

ReportRange ReportRange::withPeriod(ReportPeriod period) const
{
    return forPeriod(period, branchIds, shiftIndices);
}

ReportRange ReportRange::withBranches(QStringList ids) const
{
    // The shifts are cleared because an index picked for one branch need not mean the same shift
    // in another.
    return {from, to, std::move(ids), {}};
}

ReportRange ReportRange::withShifts(QList<int> indices) const
{
    return {from, to, branchIds, std::move(indices)};
}

bool ReportRange::includesToday() const
{
    const QDate today = now().date();
    // Tests for overlap, so a range that merely spans today counts, as does one that starts or
    // ends today.
    return to >= today.startOfDay() && from <= endOfDay(today);
}

QueryParams ReportRange::toQuery() const
{
    QueryParams query{{startKey, apiDate(from)}, {endKey, apiDate(to)}};
    if (!branchIds.isEmpty()) {
        QStringList escaped = branchIds;
        std::ranges::transform(escaped, escaped.begin(), queryComponent);
        query.append({branchesKey, escaped});
    }
    if (allowsShiftFilter() && !shiftIndices.isEmpty()) {
        QStringList shifts;
        for (const int index : effectiveShifts())
            shifts.append(QString::number(index));
        query.append({shiftsKey, shifts});
    }
    return query;
}

QueryParams reportQuery(const ReportDef& report, const ReportRange& range)
{
    QueryParams query = range.toQuery();
    // Branches pass for all reports. For costs, a range with one branch and one shift keeps just
    // "branches[]".
    query.removeIf([&report](const QueryParam& param) {
        return (!report.usesDates && (param.key == startKey || param.key == endKey)) ||
               (!report.usesShifts && param.key == shiftsKey);
    });
    return query;
}

QString exportFileName(const ReportDef& report, const ReportRange& range, const QString& extension)
{
    return report.id + '_' + range.from.date().toString("yyyyMMdd") + '_' + range.to.date().toString("yyyyMMdd") + '.' +
           extension;
}

} // namespace vantrel::reports
