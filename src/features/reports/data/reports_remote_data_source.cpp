#include "features/reports/data/reports_remote_data_source.h"

#include "core/network/api_client.h"
#include "runtime/worker.h"

namespace vantrel::reports {

Task<ReportsBulkModel> ReportsRemoteDataSourceImpl::fetchOne(ReportDef report, ReportRange range)
{
    Json answer = co_await api_.get(report.path, {.queryParams = queryFor(report, range)});
    // A products report can hold thousands of rows; read them off the UI thread.
    co_return co_await runOnWorker(
        [key = report.dataKey, answer = std::move(answer)] { return ReportsBulkModel::single(key, answer); });
}

Task<QByteArray> ReportsRemoteDataSourceImpl::exportReport(ReportDef report, ReportRange range, QString wireName)
{
    QueryParams query = queryFor(report, range);
    query.append({"export", wireName});
    co_return co_await api_.download(report.path, query);
}

} // namespace vantrel::reports
