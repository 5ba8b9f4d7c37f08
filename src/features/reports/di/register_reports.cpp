#include "features/reports/di/register_reports.h"

#include "features/reports/data/report_file_store_impl.h"

namespace vantrel::reports {

void registerReports(ServiceLocator& locator)
{
    locator.lazy<ReportFileStore, ReportFileStoreImpl>(needs<AppFolders>);
}

} // namespace vantrel::reports
