/*
 * Fetches a report as parsed data or as a file to export, both from the report's own path in the
 * REST API. The interface lets the repository work without knowing the client behind it.
 */
#pragma once

#include "features/reports/domain/report_catalog.h"
#include "features/reports/domain/report_sections.h"
#include "runtime/task.h"

namespace vantrel {
class ApiClient;
}

namespace vantrel::reports {

/// Passes on every failure of the REST client.
class ReportsRemoteDataSource {
public:
    virtual ~ReportsRemoteDataSource() = default;

    virtual Task<ReportsBulkModel> fetchOne(ReportDef report, ReportRange range) = 0;
    /// The file's bytes, in the format named by `wireName`.
    virtual Task<QByteArray> exportReport(ReportDef report, ReportRange range, QString wireName) = 0;
};

class ReportsRemoteDataSourceImpl : public ReportsRemoteDataSource {
public:
    // Only a reference is kept, so the client must outlive this object.
    explicit ReportsRemoteDataSourceImpl(ApiClient& api) : api_(api) {}

    Task<ReportsBulkModel> fetchOne(ReportDef report, ReportRange range) override;
    Task<QByteArray> exportReport(ReportDef report, ReportRange range, QString wireName) override;

    // Fetch and export both build their query here, so an exported file covers the same range as
    // the report on screen; the export merely adds its format.
    static QueryParams queryFor(const ReportDef& report, const ReportRange& range)
    {
        return reportQuery(report, range);
    }

private:
    ApiClient& api_;
};

} // namespace vantrel::reports
