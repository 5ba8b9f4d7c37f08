#pragma once

#include "features/reports/domain/report_catalog.h"
#include "features/reports/domain/report_sections.h"
#include "features/reports/domain/unmarked_order.h"
#include "runtime/task.h"

namespace vantrel::reports {

enum class ReportExportFormat { pdf };

/// Both the value of "export" and the file's extension.
inline QString wireName(ReportExportFormat /*format*/)
{
    return "pdf";
}

/// The saved file, or the user's sentence for why there is none.
struct ReportExportResult {
    std::optional<QString> path;
    std::optional<QString> error;

    bool operator==(const ReportExportResult&) const = default;
};

/// Loads, keeps and exports the reports. One cache, of one range; nothing here fails.
class ReportsRepository {
public:
    virtual ~ReportsRepository() = default;

    /// From the cache unless `forceRefresh`; a range other than the cached one empties the cache first.
    virtual Task<ReportsSnapshot> load(ReportDef report, ReportRange range, bool forceRefresh) = 0;
    /// Sends nothing.
    virtual std::optional<ReportsSnapshot> cached(const ReportDef& report, const ReportRange& range) const = 0;
    /// Saves the server's file in the documents' "reports" folder, replacing an earlier one of that name.
    virtual Task<ReportExportResult> exportReport(ReportExportFormat format, ReportRange range, ReportDef report) = 0;
    /// In the selling branch, newest first; empty on any trouble.
    virtual Task<QList<UnmarkedOrder>> unmarkedToday() = 0;
    /// Forgets every report and the last scan for unmarked orders; answers to loads started before are dropped.
    virtual void clear() = 0;
};

} // namespace vantrel::reports
