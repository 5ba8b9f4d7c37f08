/*
 * Serves reports from a cache that holds one range at a time, and asks the remote source for what
 * is not in it. Failures of loading and exporting are returned inside the result and not thrown.
 * Since answers can arrive after the range has changed or the user has signed out, `load` checks
 * both before it keeps one.
 */
#include "features/reports/data/reports_repository_impl.h"

#include "core/events/app_event_bus.h"
#include "core/network/error_mapper.h"
#include "runtime/clock.h"

namespace vantrel::reports {

ReportsRepositoryImpl::ReportsRepositoryImpl(AppEventBus& bus, ReportFileStore& files, ReportsRemoteDataSource& remote,
                                             UnmarkedOrdersDataSource& unmarked)
    : files_(files),
      remote_(remote),
      unmarked_(unmarked),
      signedOut_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { clear(); }))
{}

Task<ReportsSnapshot> ReportsRepositoryImpl::load(ReportDef report, ReportRange range, bool forceRefresh)
{
    // Entries are keyed by report alone, so those of another range have to go before the lookup.
    if (cachedRange_ != range) {
        cache_.clear();
        cachedRange_ = range;
    }
    if (!forceRefresh) {
        if (const auto kept = cache_.constFind(report.id); kept != cache_.cend())
            co_return *kept;
    }

    // Remembered before the wait, to be compared with the current value after it.
    const int epoch = epoch_;
    ReportsSnapshot snapshot;
    try {
        snapshot.bulk = co_await remote_.fetchOne(report, range);
    } catch (const std::exception& error) {
        snapshot.error = ErrorMapper::reports(error);
    }
    // If range B is chosen while A is loading, A's answer still goes to its caller but is not
    // filed under B. Errors are not kept either, so the next call asks again, and a failed forced
    // refresh leaves the earlier entry in place.
    if (snapshot.bulk && epoch == epoch_ && cachedRange_ == range)
        cache_.insert(report.id, snapshot);
    co_return snapshot;
}

std::optional<ReportsSnapshot> ReportsRepositoryImpl::cached(const ReportDef& report, const ReportRange& range) const
{
    if (cachedRange_ != range)
        return std::nullopt;
    const auto kept = cache_.constFind(report.id);
    return kept == cache_.cend() ? std::nullopt : std::optional{*kept};
}

Task<ReportExportResult> ReportsRepositoryImpl::exportReport(ReportExportFormat format, ReportRange range,
                                                             ReportDef report)
{
    const QString extension = wireName(format);
    try {
        const QByteArray bytes = co_await remote_.exportReport(report, range, extension);
        // A failure to save ends in the same handler as a failed download.
        co_return ReportExportResult{.path = co_await files_.save(bytes, exportFileName(report, range, extension))};
    } catch (const std::exception& error) {
        co_return ReportExportResult{.error = ErrorMapper::reports(error)};
    }
}

Task<QList<UnmarkedOrder>> ReportsRepositoryImpl::unmarkedToday()
{
    // Read once, so that both limits come from the same moment: at 14:00 an order must date from
    // 13:30 or earlier and from today.
    const QDateTime moment = now();
    try {
        co_return co_await unmarked_.fetchUnmarked(moment.addSecs(-unmarkedAfterSeconds), moment.date().startOfDay());
    } catch (const std::exception&) {
        // A failure looks like a day without unmarked orders.
        co_return QList<UnmarkedOrder>{};
    }
}

void ReportsRepositoryImpl::clear()
{
    ++epoch_;
    cachedRange_.reset();
    cache_.clear();
    unmarked_.forget();
}

} // namespace vantrel::reports
