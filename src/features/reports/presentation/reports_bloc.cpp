/*
 * Turns page events into repository calls and publishes the outcome as new state. An event goes
 * through handle to its overload of on, which marks the state as loading, awaits the repository
 * and hands the snapshot to apply. Since other events can change the state during a wait, the
 * report and range asked for are held in locals and compared with the state afterwards. Opening,
 * refreshing and filtering end by queuing a check for unmarked orders; switching the report does
 * not.
 */
#include "features/reports/presentation/reports_bloc.h"

#include "features/branch_shifts/domain/branch_shifts_repository.h"

namespace vantrel::reports {

ReportsBloc::ReportsBloc(ReportsRepository& repository, branch_shifts::BranchShiftsRepository& shifts)
    : repository_(repository), shifts_(shifts)
{}

void ReportsBloc::handle(ReportsEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<> ReportsBloc::on(ReportsOpened)
{
    // Nothing another page or another user loaded is shown here.
    repository_.clear();
    co_await reload();
}

Task<> ReportsBloc::on(ReportsRefreshRequested)
{
    co_await reload();
}

Task<> ReportsBloc::reload()
{
    // Copies, not references: after the wait they must still say what was asked for.
    const ReportDef report = state().selected();
    const ReportRange range = state().range;
    emitWith([](ReportsState& next) { next.status = ReportsStatus::loading; });
    ReportsSnapshot snapshot = co_await whileOpen(repository_.load(report, range, true));
    apply(report, range, std::move(snapshot));
    add(ReportsUnmarkedChecked{});
}

Task<> ReportsBloc::on(ReportSelected event)
{
    if (event.id == state().selectedId)
        co_return;
    const ReportDef report = ReportCatalog::byId(event.id);
    const ReportRange range = state().range;
    // A kept snapshot is shown at once, with no loading state in between.
    if (std::optional<ReportsSnapshot> kept = repository_.cached(report, range)) {
        emitWith([&](ReportsState& next) {
            next.selectedId = event.id;
            next.status = ReportsStatus::ready;
            next.snapshot = std::move(kept);
        });
        co_return;
    }
    emitWith([&](ReportsState& next) {
        next.selectedId = event.id;
        next.status = ReportsStatus::loading;
    });
    ReportsSnapshot snapshot = co_await whileOpen(repository_.load(report, range, false));
    apply(report, range, std::move(snapshot));
}

Task<> ReportsBloc::on(ReportsFilterChanged event)
{
    const ReportDef report = state().selected();
    emitWith([&](ReportsState& next) {
        next.range = event.range;
        next.period = event.period;
        next.status = ReportsStatus::loading;
    });
    // Held apart from the load, so that the report is applied without waiting for the shift count.
    const Future<> counted = share(updateShiftCount(event.range));
    ReportsSnapshot snapshot = co_await whileOpen(repository_.load(report, event.range, false));
    apply(report, event.range, std::move(snapshot));
    add(ReportsUnmarkedChecked{});
    co_await whileOpen(asTask(counted));
}

Task<> ReportsBloc::updateShiftCount(ReportRange range)
{
    std::optional<int> count;
    // With no branch or several, count stays empty and clears the number shown before.
    if (range.branchIds.size() == 1) {
        const branch_shifts::ShiftDayStatus status = co_await whileOpen(shifts_.currentStatus(range.branchIds.front()));
        if (status.todayShifts)
            count = static_cast<int>(*status.todayShifts);
    }
    if (state().range == range)
        emitWith([&](ReportsState& next) { next.shiftCount = count; });
}

void ReportsBloc::apply(const ReportDef& report, const ReportRange& range, ReportsSnapshot snapshot)
{
    // If A was asked for and B is selected before A's answer, the ids differ and the state stays
    // B's.
    if (state().selectedId != report.id || state().range != range)
        return;
    emitWith([&](ReportsState& next) {
        // Must be read before the next line moves the snapshot away.
        next.status = snapshot.bulk ? ReportsStatus::ready : ReportsStatus::failure;
        next.snapshot = std::move(snapshot);
    });
}

Task<> ReportsBloc::on(ReportsUnmarkedChecked)
{
    if (!state().range.includesToday()) {
        // An empty list needs no new state, so nothing is emitted for it.
        if (!state().unmarked.isEmpty())
            emitWith([](ReportsState& next) { next.unmarked.clear(); });
        co_return;
    }
    QList<UnmarkedOrder> found = co_await whileOpen(repository_.unmarkedToday());
    // The range may have left today during the wait; the orders found are then dropped.
    if (state().range.includesToday())
        emitWith([&](ReportsState& next) { next.unmarked = std::move(found); });
}

Task<> ReportsBloc::on(ReportExportRequested event)
{
    emitWith([](ReportsState& next) { next.exportStatus = ReportExportStatus::running; });
    ReportExportResult result =
        co_await whileOpen(repository_.exportReport(event.format, state().range, state().selected()));
    emitWith([&](ReportsState& next) {
        next.exportStatus = result.path ? ReportExportStatus::ready : ReportExportStatus::failed;
        next.exportResult = std::move(result);
    });
}

} // namespace vantrel::reports
