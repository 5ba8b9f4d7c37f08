#pragma once

#include "features/reports/domain/reports_repository.h"
#include "runtime/bloc.h"

namespace vantrel::branch_shifts {
class BranchShiftsRepository;
}

namespace vantrel::reports {

enum class ReportsStatus { initial, loading, ready, failure };
enum class ReportExportStatus { idle, running, ready, failed };

struct ReportsState {
    ReportRange range = ReportRange::forPeriod(ReportPeriod::today);
    ReportPeriod period = ReportPeriod::today;
    QString selectedId = ReportCatalog::financial().id;
    ReportsStatus status = ReportsStatus::initial;
    std::optional<ReportsSnapshot> snapshot;
    /// Today's shifts of the one selected branch.
    std::optional<int> shiftCount;
    ReportExportStatus exportStatus = ReportExportStatus::idle;
    std::optional<ReportExportResult> exportResult;
    /// Newest first.
    QList<UnmarkedOrder> unmarked;

    const ReportDef& selected() const { return ReportCatalog::byId(selectedId); }
    /// The snapshot holds the selected report's section.
    bool hasSelectedReport() const { return snapshot && snapshot->bulk && snapshot->bulk->has(selected().dataKey); }

    bool operator==(const ReportsState&) const = default;
};

struct ReportsOpened {};
struct ReportsRefreshRequested {};
struct ReportSelected {
    QString id;
};
struct ReportsFilterChanged {
    ReportRange range;
    ReportPeriod period;
};
/// Added by the state holder itself after every load and filter change.
struct ReportsUnmarkedChecked {};
struct ReportExportRequested {
    ReportExportFormat format = ReportExportFormat::pdf;
};

using ReportsEvent = std::variant<ReportsOpened, ReportsRefreshRequested, ReportSelected, ReportsFilterChanged,
                                  ReportsUnmarkedChecked, ReportExportRequested>;

/// The state of one reports page, made for it and closed with it. Answers that come after the range or the
/// selection moved on are dropped.
class ReportsBloc : public Bloc<ReportsEvent, ReportsState> {
public:
    ReportsBloc(ReportsRepository& repository, branch_shifts::BranchShiftsRepository& shifts);

private:
    void handle(ReportsEvent event) override;
    Task<> on(ReportsOpened);
    Task<> on(ReportsRefreshRequested);
    Task<> on(ReportSelected event);
    Task<> on(ReportsFilterChanged event);
    Task<> on(ReportsUnmarkedChecked);
    Task<> on(ReportExportRequested event);

    Task<> reload();
    Task<> updateShiftCount(ReportRange range);
    void apply(const ReportDef& report, const ReportRange& range, ReportsSnapshot snapshot);

    ReportsRepository& repository_;
    branch_shifts::BranchShiftsRepository& shifts_;
};

} // namespace vantrel::reports
