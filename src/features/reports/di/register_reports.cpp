/*
 * Binds the interfaces of the reports feature to their implementations, so that the locator can
 * build a ReportsBloc with its chain of repository, data sources and file store behind it.
 */
#include "features/reports/di/register_reports.h"

#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "features/branch_shifts/domain/branch_shifts_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/reports/data/report_file_store_impl.h"
#include "features/reports/data/reports_repository_impl.h"
#include "features/reports/presentation/reports_bloc.h"

namespace vantrel::reports {

void registerReports(ServiceLocator& locator)
{
    locator.lazy<ReportsRemoteDataSource, ReportsRemoteDataSourceImpl>(needs<ApiClient>);
    locator.lazy<ReportFileStore, ReportFileStoreImpl>(needs<AppFolders>);
    // The types in needs follow the order of the constructor's parameters: ApiClient first, then
    // the branch repository.
    locator.lazy<UnmarkedOrdersDataSource, UnmarkedOrdersDataSourceImpl>(needs<ApiClient, menu::BranchRepository>);
    locator.lazy<ReportsRepository, ReportsRepositoryImpl>(
        needs<AppEventBus, ReportFileStore, ReportsRemoteDataSource, UnmarkedOrdersDataSource>);
    locator.factory<ReportsBloc>(needs<ReportsRepository, branch_shifts::BranchShiftsRepository>);
}

} // namespace vantrel::reports
