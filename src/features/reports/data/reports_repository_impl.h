#pragma once

#include "features/reports/data/reports_remote_data_source.h"
#include "features/reports/data/unmarked_orders_data_source.h"
#include "features/reports/domain/report_file_store.h"
#include "features/reports/domain/reports_repository.h"
#include "runtime/stream.h"

#include <QHash>

namespace vantrel {
class AppEventBus;
}

namespace vantrel::reports {

/// Keeps the reports of one range, so that switching between them sends nothing. Cleared on sign-out.
class ReportsRepositoryImpl : public ReportsRepository {
public:
    static constexpr qint64 unmarkedAfterSeconds = 1800;

    ReportsRepositoryImpl(AppEventBus& bus, ReportFileStore& files, ReportsRemoteDataSource& remote,
                          UnmarkedOrdersDataSource& unmarked);

    Task<ReportsSnapshot> load(ReportDef report, ReportRange range, bool forceRefresh) override;
    std::optional<ReportsSnapshot> cached(const ReportDef& report, const ReportRange& range) const override;
    Task<ReportExportResult> exportReport(ReportExportFormat format, ReportRange range, ReportDef report) override;
    Task<QList<UnmarkedOrder>> unmarkedToday() override;
    void clear() override;

private:
    ReportFileStore& files_;
    ReportsRemoteDataSource& remote_;
    UnmarkedOrdersDataSource& unmarked_;
    std::optional<ReportRange> cachedRange_;
    QHash<QString, ReportsSnapshot> cache_;
    /// Moves on at every `clear`, so that an answer asked for before it is not kept.
    int epoch_ = 0;
    Subscription signedOut_;
};

} // namespace vantrel::reports
