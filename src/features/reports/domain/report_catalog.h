#pragma once

#include "core/network/query_params.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vantrel::reports {

/// One of the back office's reports.
struct ReportDef {
    QString id;       ///< The selection and cache key, and the start of an export's file name.
    QString titleKey; ///< Translation key of the title.
    QString path;     ///< Serves both the report and its export.
    QString dataKey;  ///< The name the answer is read under.
    bool usesDates = true;
    bool usesShifts = false;

    bool operator==(const ReportDef&) const = default;
};

class ReportCatalog {
public:
    /// In the order of every report picker.
    static const QList<ReportDef>& all();
    /// The financial report for an unknown id.
    static const ReportDef& byId(const QString& id);
    static const ReportDef& financial();
};

enum class ReportPeriod { today, yesterday, last7, thisMonth, custom };

/// The days and the branch and shift scope of a report request.
struct ReportRange {
    QDateTime from;          ///< 00:00:00.000 of its day.
    QDateTime to;            ///< 23:59:59.999 of its day.
    QStringList branchIds;   ///< Empty for every branch.
    QList<int> shiftIndices; ///< Zero-based; empty for every shift.

    /// Counted in calendar days from the local time now; `custom` gives today.
    static ReportRange forPeriod(ReportPeriod period, QStringList branchIds = {}, QList<int> shiftIndices = {});
    /// The whole days from `first` to `last`.
    static ReportRange forDays(QDate first, QDate last, QStringList branchIds = {}, QList<int> shiftIndices = {});

    ReportRange withPeriod(ReportPeriod period) const;
    ReportRange withBranches(QStringList ids) const;
    ReportRange withShifts(QList<int> indices) const;

    bool allowsShiftFilter() const { return branchIds.size() == 1; }
    QList<int> effectiveShifts() const { return allowsShiftFilter() ? shiftIndices : QList<int>{}; }
    bool includesToday() const;

    /// Dates as day/month/year; branch ids escaped; shifts only for exactly one branch.
    QueryParams toQuery() const;

    bool operator==(const ReportRange&) const = default;
};

/// The range's query trimmed to what the report takes.
QueryParams reportQuery(const ReportDef& report, const ReportRange& range);

/// "financial_20261201_20261231.pdf": the report, the range's days (also for a report that sends none) and the
/// format.
QString exportFileName(const ReportDef& report, const ReportRange& range, const QString& extension);

} // namespace vantrel::reports
